#pragma once

#include "framework/core/ProgramError.h"
#include "framework/core/String.h"
#include "framework/core/WString.h"
#include "framework/data/XmlBinWriter.h"
#include "framework/render/FloatPoint.h"
#include "metadata/MetaList.h"
#include "metadata/MetadataNamedValues.h"
#include "metadata/MetadataNames.h"
#include "metadata/MetadataReader.h"

#include <memory>
#include <type_traits>

// The field kinds of the settings records: the value texts, one writer and one
// reader per kind. A reader is called on the start element of its field and
// consumes the element through its end.
namespace MetadataNative {

WString BoolToText(bool value);
WString IntPointToText(const ::Game::IntPoint& point);
WString FloatPointToText(const FloatPoint& point);

// The value text of each simple kind, as the field writers write it.
WString FieldText(const String& value);
WString FieldText(int32_t value);
WString FieldText(float value);
WString FieldText(bool value);
WString FieldText(const ::Game::IntPoint& value);
WString FieldText(const FloatPoint& value);
template <class E>
requires std::is_enum_v<E> WString FieldText(E value)
{
    return NamedValue<E>::ToText(value);
}

// A simplefield element: `name` when the name is not empty, then `value`.
void WriteSimpleField(XmlBinWriter& writer, const WString& name, const WString& text);
void WriteTextField(XmlBinWriter& writer, const WString& name, const String& value);
void WriteIntField(XmlBinWriter& writer, const WString& name, int32_t value);
void WriteFloatField(XmlBinWriter& writer, const WString& name, float value);
void WriteBoolField(XmlBinWriter& writer, const WString& name, bool value);
void WriteIntPointField(XmlBinWriter& writer, const WString& name, const ::Game::IntPoint& value);
void WriteFloatPointField(XmlBinWriter& writer, const WString& name, const FloatPoint& value);
template <class E> void WriteEnumField(XmlBinWriter& writer, const WString& name, E value)
{
    WriteSimpleField(writer, name, FieldText(value));
}

// Opens an element of the kind, named when the name is not empty.
void StartField(XmlBinWriter& writer, const String& kind, const WString& name);
// A field element holding the record's own fields.
void WriteRecordField(XmlBinWriter& writer, const WString& name, MetadataBase& record);
// A list element of one unnamed field element per item.
template <class T>
void WriteRecordList(XmlBinWriter& writer, const WString& name, MetaList<T>& list)
{
    StartField(writer, KindName(ListKind), name);
    for (T* item : list) {
        WriteRecordField(writer, WString(), *item);
    }
    writer.EndElement();
}
void WritePointList(XmlBinWriter& writer, const WString& name, PointList& list);

// Applies the text of every `value` attribute of a simplefield element in
// turn; one that is not text or that apply refuses (ProgramError) is dropped
// alone. Any other element is skipped whole.
template <class Apply> void ReadSimpleField(MetadataReader& reader, Apply apply)
{
    if (reader.nameId != reader.SimpleFieldId) {
        reader.Skip();
        return;
    }
    for (int32_t i = 0; i < reader.attributeCount; ++i) {
        const XmlBinAttribute& attribute = reader.GetAttribute(i);
        if (attribute.nameId != reader.ValueId) {
            continue;
        }
        try {
            apply(attribute.GetString());
        } catch (const ProgramError&) {
            // The field keeps its value; the next attribute may still set it.
        }
    }
    reader.Skip();
}

void ReadTextField(MetadataReader& reader, String& value);
void ReadIntField(MetadataReader& reader, int32_t& value);
void ReadFloatField(MetadataReader& reader, float& value);
void ReadBoolField(MetadataReader& reader, bool& value);
void ReadIntPointField(MetadataReader& reader, ::Game::IntPoint& value);
void ReadFloatPointField(MetadataReader& reader, FloatPoint& value);
template <class E> void ReadEnumField(MetadataReader& reader, E& value)
{
    ReadSimpleField(reader, [&](const WString& text) { value = NamedValue<E>::FromText(text); });
}

// A field element is read by the record; anything else is skipped.
void ReadRecordField(MetadataReader& reader, MetadataBase& record);
// Whether the current element is a list element of the kind; anything else is
// skipped and false.
bool EnterList(MetadataReader& reader, int32_t kindId);
// The next start element among the children of the current one; false at
// their parent's end or the document's.
bool NextChild(MetadataReader& reader);
template <class T> void ReadRecordList(MetadataReader& reader, MetaList<T>& list)
{
    if (!EnterList(reader, reader.ListId)) {
        return;
    }
    list.Clear();
    while (NextChild(reader)) {
        auto item = std::make_unique<T>();
        ReadRecordField(reader, *item);
        item->Parent = &list;
        list.Append(std::move(item));
    }
}
void ReadPointList(MetadataReader& reader, PointList& list);

// Advances to the next field element of the record whose children are being
// read, with its name in name; elements without a leading `name` attribute
// are skipped. False at the record's end or the document's.
bool NextField(MetadataReader& reader, WString& name);
// Whether a field name read from a document is the given one, exactly.
bool IsFieldName(const WString& name, const char* field);

} // namespace MetadataNative
