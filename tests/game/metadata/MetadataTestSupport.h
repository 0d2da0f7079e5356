#pragma once

// Helpers of the settings-tree tests: documents read from bytes, records
// written in the binary form, and two walks over a record's fields, one that
// gives every field a value of its own and one that lists every value.

#include "framework/data/FileStream.h"
#include "metadata/Metadata.h"
#include "metadata/MetadataNames.h"
#include "tests/framework/data/XmlTestDocument.h"

#include <charconv>
#include <string>
#include <vector>

namespace metadatatest {

using namespace MetadataNative;

// The names the readers compare with, as the global tables build them.
inline void UseFieldKindNames()
{
    InitMetadataFieldKindNames();
}

// Reads a document (binary or text) into target as the loaders do.
inline void ReadBytes(const std::string& bytes, MetadataBase& target)
{
    FileStream stream(bytes.data(), static_cast<int32_t>(bytes.size()));
    MetadataReader reader;
    reader.LoadFromStream(stream);
    ReadMetadataDocument(reader, target);
}

// The record's fields under a root element, in the binary form.
inline std::string BinaryOf(MetadataBase& record)
{
    XmlBinWriter writer("metadata.bin");
    writer.StartElement("metadata");
    record.Write(writer);
    writer.EndElement();
    return xmlbintest::SavedBytes(writer);
}

inline std::string Exact(float value)
{
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// Gives every field its own value that is not the zero value (texts with a
// byte above 127, named values 1) and every list two items.
class Filler {
public:
    void operator()(const char*, String& value)
    {
        value = String(("t\xE9" + std::to_string(Next())).c_str());
    }
    void operator()(const char*, int32_t& value) { value = -Next(); }
    void operator()(const char*, float& value) { value = static_cast<float>(Next()) + 0.25f; }
    void operator()(const char*, bool& value) { value = true; }
    void operator()(const char*, Game::IntPoint& value) { value = {Next(), -Next()}; }
    void operator()(const char*, FloatPoint& value)
    {
        value = {static_cast<float>(Next()) + 0.5f, -0.75f - static_cast<float>(Next())};
    }
    template <class E>
        requires std::is_enum_v<E>
    void operator()(const char*, E& value)
    {
        value = static_cast<E>(1);
    }
    template <class F> void operator()(const char*, Record<F>& record) { record.Fields(*this); }
    template <class T> void operator()(const char*, MetaList<T>& list)
    {
        for (int i = 0; i < 2; ++i) {
            list.Append(std::make_unique<T>()).Fields(*this);
        }
    }
    void operator()(const char*, PointList& list)
    {
        for (int i = 0; i < 2; ++i) {
            list.Append(std::make_unique<MetaSimpleListItem<Game::IntPoint>>()).value = {Next(), 0};
        }
    }

private:
    int32_t Next() { return ++m_counter; }

    int32_t m_counter = 0;
};

// Every value of a record as "path=value" lines, floats exactly; list items
// as path[i], with the list's count.
class Collector {
public:
    std::vector<std::string> lines;

    void operator()(const char* name, String& value) { Add(name, value.Chars()); }
    void operator()(const char* name, int32_t& value) { Add(name, std::to_string(value)); }
    void operator()(const char* name, float& value) { Add(name, Exact(value)); }
    void operator()(const char* name, bool& value) { Add(name, value ? "true" : "false"); }
    void operator()(const char* name, Game::IntPoint& value)
    {
        Add(name, std::to_string(value.x) + "," + std::to_string(value.y));
    }
    void operator()(const char* name, FloatPoint& value)
    {
        Add(name, Exact(value.x) + "," + Exact(value.y));
    }
    template <class E>
        requires std::is_enum_v<E>
    void operator()(const char* name, E& value)
    {
        Add(name, std::to_string(static_cast<int32_t>(value)));
    }
    template <class F> void operator()(const char* name, Record<F>& record)
    {
        Nested(m_path + "." + name, record);
    }
    template <class T> void operator()(const char* name, MetaList<T>& list)
    {
        Add(std::string(name) + ".count", std::to_string(list.Count()));
        for (int32_t i = 0; i < list.Count(); ++i) {
            Nested(m_path + "." + name + "[" + std::to_string(i) + "]", *list.At(i));
        }
    }
    void operator()(const char* name, PointList& list)
    {
        Add(std::string(name) + ".count", std::to_string(list.Count()));
        for (int32_t i = 0; i < list.Count(); ++i) {
            const Game::IntPoint& point = list.At(i)->value;
            Add(std::string(name) + "[" + std::to_string(i) + "]",
                std::to_string(point.x) + "," + std::to_string(point.y));
        }
    }

private:
    template <class R> void Nested(std::string path, R& record)
    {
        std::swap(m_path, path);
        record.Fields(*this);
        std::swap(m_path, path);
    }
    void Add(const std::string& name, const std::string& value)
    {
        lines.push_back(m_path + "." + name + "=" + value);
    }

    std::string m_path;
};

template <class R> std::vector<std::string> ValuesOf(R& record)
{
    Collector collector;
    record.Fields(collector);
    return collector.lines;
}

} // namespace metadatatest
