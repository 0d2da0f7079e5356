#pragma once

#include "metadata/MetadataFields.h"

#include <type_traits>

namespace MetadataNative {

template <class F> class Record;

// The visitors of a record's field list. Each record type is a Record over a
// struct of its fields that lists them, in declaration order, in one member
// template: template <class V> void Fields(V& v) { v("Name", Name); ... }.
// Writing, reading, resetting and linking parents all walk that one list.

// Writes every field in the listed order.
class FieldWriter {
public:
    explicit FieldWriter(XmlBinWriter& writer) : m_writer(writer) {}

    void operator()(const char* name, String& value)
    {
        WriteTextField(m_writer, Name(name), value);
    }
    void operator()(const char* name, int32_t& value)
    {
        WriteIntField(m_writer, Name(name), value);
    }
    void operator()(const char* name, float& value)
    {
        WriteFloatField(m_writer, Name(name), value);
    }
    void operator()(const char* name, bool& value) { WriteBoolField(m_writer, Name(name), value); }
    void operator()(const char* name, ::Game::IntPoint& value)
    {
        WriteIntPointField(m_writer, Name(name), value);
    }
    void operator()(const char* name, FloatPoint& value)
    {
        WriteFloatPointField(m_writer, Name(name), value);
    }
    template <class E>
    requires std::is_enum_v<E>
    void operator()(const char* name, E& value) { WriteEnumField(m_writer, Name(name), value); }
    template <class F> void operator()(const char* name, Record<F>& record)
    {
        WriteRecordField(m_writer, Name(name), record);
    }
    template <class T> void operator()(const char* name, MetaList<T>& list)
    {
        WriteRecordList(m_writer, Name(name), list);
    }
    void operator()(const char* name, PointList& list)
    {
        WritePointList(m_writer, Name(name), list);
    }

private:
    static WString Name(const char* name) { return WString(String(name)); }

    XmlBinWriter& m_writer;
};

// Hands the field element to the first field of that name, if any.
class FieldReader {
public:
    FieldReader(MetadataReader& reader, const WString& name) : m_reader(reader), m_name(name) {}

    void operator()(const char* name, String& value) { Read(name, ReadTextField, value); }
    void operator()(const char* name, int32_t& value) { Read(name, ReadIntField, value); }
    void operator()(const char* name, float& value) { Read(name, ReadFloatField, value); }
    void operator()(const char* name, bool& value) { Read(name, ReadBoolField, value); }
    void operator()(const char* name, ::Game::IntPoint& value)
    {
        Read(name, ReadIntPointField, value);
    }
    void operator()(const char* name, FloatPoint& value) { Read(name, ReadFloatPointField, value); }
    template <class E>
    requires std::is_enum_v<E>
    void operator()(const char* name, E& value) { Read(name, ReadEnumField<E>, value); }
    template <class F> void operator()(const char* name, Record<F>& record)
    {
        Read(name, ReadRecordField, static_cast<MetadataBase&>(record));
    }
    template <class T> void operator()(const char* name, MetaList<T>& list)
    {
        Read(name, ReadRecordList<T>, list);
    }
    void operator()(const char* name, PointList& list) { Read(name, ReadPointList, list); }

    bool Matched() const { return m_matched; }

private:
    template <class Field>
    void Read(const char* name, void (*read)(MetadataReader&, Field&), Field& field)
    {
        if (!m_matched && IsFieldName(m_name, name)) {
            m_matched = true;
            read(m_reader, field);
        }
    }

    MetadataReader& m_reader;
    const WString& m_name;
    bool m_matched = false;
};

// Numbers, flags and points to zero, lists emptied, sub-records reset; texts
// and named values keep what they hold.
class FieldResetter {
public:
    void operator()(const char*, String&) {}
    void operator()(const char*, int32_t& value) { value = 0; }
    void operator()(const char*, float& value) { value = 0.0f; }
    void operator()(const char*, bool& value) { value = false; }
    void operator()(const char*, ::Game::IntPoint& value) { value = {}; }
    void operator()(const char*, FloatPoint& value) { value = {}; }
    template <class E>
    requires std::is_enum_v<E>
    void operator()(const char*, E&) {}
    template <class F> void operator()(const char*, Record<F>& record) { record.Reset(); }
    template <class T> void operator()(const char*, MetaList<T>& list) { list.Clear(); }
};

// Makes the record the parent of its sub-records and lists.
class ParentLinker {
public:
    explicit ParentLinker(MetadataBase* parent) : m_parent(parent) {}

    template <class T> void operator()(const char*, T&) {}
    template <class F> void operator()(const char*, Record<F>& record) { record.Parent = m_parent; }
    template <class T> void operator()(const char*, MetaList<T>& list) { list.Parent = m_parent; }

private:
    MetadataBase* m_parent;
};

// A settings record: the header, then the fields of F.
template <class F> class Record final : public MetadataBase, public F {
public:
    Record()
    {
        ParentLinker linker(this);
        this->Fields(linker);
    }
    ~Record() = default;

    void Write(XmlBinWriter& writer) override
    {
        FieldWriter visitor(writer);
        this->Fields(visitor);
    }

    // Resets first; fields come by name in any order, a later one of the same
    // name deciding; an element no field takes is skipped whole.
    void Read(MetadataReader& reader) override
    {
        Reset();
        WString name;
        while (NextField(reader, name)) {
            FieldReader visitor(reader, name);
            this->Fields(visitor);
            if (!visitor.Matched()) {
                reader.Skip();
            }
        }
    }

    void Reset()
    {
        FieldResetter visitor;
        this->Fields(visitor);
    }
};

} // namespace MetadataNative
