// Reading one large data document: the XmlBin binary form as the game's
// writer saves it and the same document as XML text through the XmlBin reader (every node and every
// attribute value taken), against pugixml parsing that XML text in the same
// run: x_pugixml is the reader's time over pugixml's.
#include "framework/data/FileStream.h"
#include "framework/data/XmlBinReader.h"
#include "tests/framework/data/XmlTestDocument.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <chrono>
#include <string>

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

// Reads the whole document, touching every value the way a data reader does.
int64_t ReadAll(const std::string& bytes)
{
    XmlBinReader reader;
    FileStream stream(bytes.data(), static_cast<int32_t>(bytes.size()));
    reader.LoadFromStream(stream);
    int64_t sum = 0;
    while (reader.Read()) {
        sum += reader.nameId;
        for (int32_t i = 0; i < reader.attributeCount; ++i) {
            const XmlBinAttribute& attribute = reader.GetAttribute(i);
            sum += attribute.nameId + attribute.type + attribute.intValue + attribute.textLength;
        }
    }
    return sum;
}

// Milliseconds per pugixml parse of text, over runs runs.
double PugixmlMs(const std::string& text, int64_t runs)
{
    const auto start = std::chrono::steady_clock::now();
    for (int64_t i = 0; i < runs; ++i) {
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_buffer(text.data(), text.size()));
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::milli>(elapsed).count() / static_cast<double>(runs);
}

// Reads bytes as a data reader does, then parses the same document as text
// with pugixml as many times, and reports both with their ratio.
void ReadForm(benchmark::State& state, const std::string& bytes)
{
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadAll(bytes));
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const auto runs = static_cast<int64_t>(state.iterations());
    const double ownMs =
        std::chrono::duration<double, std::milli>(elapsed).count() / static_cast<double>(runs);
    const double pugixmlMs = PugixmlMs(Document().Xml(), runs);
    state.SetBytesProcessed(runs * static_cast<int64_t>(bytes.size()));
    state.counters["document_bytes"] = static_cast<double>(bytes.size());
    state.counters["read_ms"] = ownMs;
    state.counters["pugixml_ms"] = pugixmlMs;
    state.counters["x_pugixml"] = ownMs / pugixmlMs;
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
