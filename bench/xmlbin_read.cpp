// Reading one large data document: the XmlBin binary form as the game's
// writer saves it and the same document as XML text through the XmlBin
// reader, against pugixml with that XML text in the same run, both measured
// the same way twice: the load alone (x_pugixml_load), and the load with a
// walk over every node and attribute (x_pugixml), each side's best of a few
// rounds timed in turns.
#include "framework/data/FileStream.h"
#include "framework/data/XmlBinReader.h"
#include "tests/framework/data/XmlTestDocument.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

namespace {

using namespace xmlbintest;

constexpr int kObjects = 20000;

// A level-descriptor-like document: objects with typed attributes, each with
// two small children.
const TestDocument& Document()
{
    static const TestDocument doc = [] {
        TestDocument e;
        e.Start("Level", {Text("name", u"Large level"), Int("width", 4096)});
        for (int i = 0; i < kObjects; ++i) {
            e.Start("Object", {Text("type", u"building_house_" + std::u16string(1, u'a' + i % 26)),
                               Int("x", i * 7), Int("y", -i), Float("angle", 0.25f * (i % 8)),
                               Bool("visible", i % 3 != 0)});
            e.Start("Animation", {Text("file", u"data\\anims\\house.anm2"), Float("speed", 1.5f)})
                .End();
            e.Start("Point", {Int("x", i), Int("y", i * 2)}).End();
            e.End();
        }
        e.End();
        return e;
    }();
    return doc;
}

// Loads the document and, when walk is set, touches every value the way a
// data reader does.
int64_t ReadAll(const std::string& bytes, bool walk)
{
    XmlBinReader reader;
    FileStream stream(bytes.data(), static_cast<int32_t>(bytes.size()));
    reader.LoadFromStream(stream);
    int64_t sum = 0;
    while (walk && reader.Read()) {
        sum += reader.nameId;
        for (int32_t i = 0; i < reader.attributeCount; ++i) {
            const XmlBinAttribute& attribute = reader.GetAttribute(i);
            sum += attribute.nameId + attribute.type + attribute.intValue + attribute.textLength;
        }
    }
    return sum;
}

// The same walk over pugixml's tree: every element's name, every attribute's
// name and value.
int64_t WalkPugixml(const pugi::xml_node& parent)
{
    int64_t sum = 0;
    for (const pugi::xml_node& node : parent.children()) {
        sum += node.name()[0];
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            sum += attribute.name()[0] + attribute.value()[0];
        }
        sum += WalkPugixml(node);
    }
    return sum;
}

int64_t ParsePugixml(const std::string& text, bool walk)
{
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) {
        return -1;
    }
    return walk ? WalkPugixml(document) : 0;
}

// Milliseconds per call of read over runs runs.
template <class Read> double TimeMs(int64_t runs, Read read)
{
    const auto start = std::chrono::steady_clock::now();
    for (int64_t i = 0; i < runs; ++i) {
        benchmark::DoNotOptimize(read());
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::milli>(elapsed).count() / static_cast<double>(runs);
}

// The best milliseconds per call of each side, timed in turns over a few
// rounds: a machine that other work slows for a while slows both alike.
template <class Ours, class Theirs>
std::pair<double, double> BestInTurns(int64_t runs, Ours ours, Theirs theirs)
{
    constexpr int kRounds = 5;
    const int64_t perRound = std::max<int64_t>(1, runs / kRounds);
    double best[2] = {1e300, 1e300};
    for (int round = 0; round < kRounds; ++round) {
        best[0] = std::min(best[0], TimeMs(perRound, ours));
        best[1] = std::min(best[1], TimeMs(perRound, theirs));
    }
    return {best[0], best[1]};
}

// Reads bytes as a data reader does (loaded and walked, as timed by the
// benchmark), then both sides again loaded only and loaded and walked as
// many times, and reports the figures with their ratios.
void ReadForm(benchmark::State& state, const std::string& bytes)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadAll(bytes, true));
    }
    const auto runs = static_cast<int64_t>(state.iterations());
    const std::string& text = Document().Xml();
    const auto [loadMs, pugixmlLoadMs] = BestInTurns(
        runs, [&] { return ReadAll(bytes, false); }, [&] { return ParsePugixml(text, false); });
    const auto [readMs, pugixmlMs] = BestInTurns(
        runs, [&] { return ReadAll(bytes, true); }, [&] { return ParsePugixml(text, true); });
    state.SetBytesProcessed(runs * static_cast<int64_t>(bytes.size()));
    state.counters["document_bytes"] = static_cast<double>(bytes.size());
    state.counters["load_ms"] = loadMs;
    state.counters["pugixml_load_ms"] = pugixmlLoadMs;
    state.counters["x_pugixml_load"] = loadMs / pugixmlLoadMs;
    state.counters["read_ms"] = readMs;
    state.counters["pugixml_ms"] = pugixmlMs;
    state.counters["x_pugixml"] = readMs / pugixmlMs;
}

void BinaryThroughXmlBinReader(benchmark::State& state)
{
    static const std::string binary = Document().Binary();
    ReadForm(state, binary);
}

void TextThroughXmlBinReader(benchmark::State& state)
{
    ReadForm(state, Document().Xml());
}

void PugixmlParseText(benchmark::State& state)
{
    const std::string text = Document().Xml();
    for (auto _ : state) {
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_buffer(text.data(), text.size()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["document_bytes"] = static_cast<double>(text.size());
}

} // namespace

BENCHMARK(BinaryThroughXmlBinReader)->Unit(benchmark::kMillisecond);
BENCHMARK(TextThroughXmlBinReader)->Unit(benchmark::kMillisecond);
BENCHMARK(PugixmlParseText)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
