/*
 * Converts settings values to text and back, and wraps them in the elements of the settings
 * documents. Writers open an element, put the name and value in attributes or nest children, and
 * close it. Readers start on an element's start and leave the reader past its end, which lets
 * NextChild and NextField walk siblings without tracking depth. A reader that returned early would
 * make those loops take inner elements for siblings.
 */
#include "metadata/MetadataFields.h"

#include "framework/data/Convert.h"
#include "framework/data/XmlBinWriter.h"

namespace MetadataNative {
WString BoolToText(bool value)
{
    return WString(value ? u"true" : u"false");
}

WString IntPointToText(const ::Game::IntPoint& point)
{
    // The point (3, -2) becomes "3; -2".
    return WString::FromInt(point.x) + WString(u"; ") + WString::FromInt(point.y);
}

WString FloatPointToText(const FloatPoint& point)
{
    return Convert::FloatToString(point.x) + WString(u"; ") + Convert::FloatToString(point.y);
}

WString FieldText(const String& value)
{
    return WString(value);
}

WString FieldText(int32_t value)
{
    return WString::FromInt(value);
}

WString FieldText(float value)
{
    return Convert::FloatToString(value);
}

WString FieldText(bool value)
{
    return BoolToText(value);
}

WString FieldText(const ::Game::IntPoint& value)
{
    return IntPointToText(value);
}

WString FieldText(const FloatPoint& value)
{
    return FloatPointToText(value);
}

void StartField(XmlBinWriter& writer, const String& kind, const WString& name)
{
    writer.StartElement(kind);
    // The name has to be the first attribute, because NextField looks at attribute 0 alone. Write
    // other attributes after this call.
    if (!name.IsEmpty()) {
        writer.WriteAttribute(KindName(NameKind), name);
    }
}

void WriteSimpleField(XmlBinWriter& writer, const WString& name, const WString& text)
{
    StartField(writer, KindName(SimpleFieldKind), name);
    writer.WriteAttribute(KindName(ValueKind), text);
    writer.EndElement();
}

void WriteTextField(XmlBinWriter& writer, const WString& name, const String& value)
{
    WriteSimpleField(writer, name, FieldText(value));
}

void WriteIntField(XmlBinWriter& writer, const WString& name, int32_t value)
{
    WriteSimpleField(writer, name, FieldText(value));
}

void WriteFloatField(XmlBinWriter& writer, const WString& name, float value)
{
    WriteSimpleField(writer, name, FieldText(value));
}

void WriteBoolField(XmlBinWriter& writer, const WString& name, bool value)
{
    WriteSimpleField(writer, name, FieldText(value));
}

void WriteIntPointField(XmlBinWriter& writer, const WString& name, const ::Game::IntPoint& value)
{
    WriteSimpleField(writer, name, FieldText(value));
}

void WriteFloatPointField(XmlBinWriter& writer, const WString& name, const FloatPoint& value)
{
    WriteSimpleField(writer, name, FieldText(value));
}

void WriteRecordField(XmlBinWriter& writer, const WString& name, MetadataBase& record)
{
    StartField(writer, KindName(FieldKind), name);
    // The record writes just its fields, so the element around them is opened and closed here.
    record.Write(writer);
    writer.EndElement();
}

void WritePointList(XmlBinWriter& writer, const WString& name, PointList& list)
{
    StartField(writer, KindName(SimpleListKind), name);
    for (const MetaSimpleListItem<::Game::IntPoint>* item : list) {
        // Points carry no name; their place in the list is all that tells them apart.
        WriteSimpleField(writer, WString(), FieldText(item->value));
    }
    writer.EndElement();
}

void ReadTextField(MetadataReader& reader, String& value)
{
    // The conversion runs inside the callback, so a ProgramError from it is caught there and the
    // assignment does not happen.
    ReadSimpleField(reader, [&](const WString& text) { value = Convert::ToString(text); });
}

void ReadIntField(MetadataReader& reader, int32_t& value)
{
    ReadSimpleField(reader, [&](const WString& text) { value = WStringToInt(text); });
}

void ReadFloatField(MetadataReader& reader, float& value)
{
    ReadSimpleField(
        reader, [&](const WString& text) { value = static_cast<float>(Convert::ToFloat(text)); });
}

void ReadBoolField(MetadataReader& reader, bool& value)
{
    ReadSimpleField(reader, [&](const WString& text) { value = Convert::ToBool(text); });
}

void ReadIntPointField(MetadataReader& reader, ::Game::IntPoint& value)
{
    ReadSimpleField(reader, [&](const WString& text) { value = Convert::ToIntPoint(text); });
}

void ReadFloatPointField(MetadataReader& reader, FloatPoint& value)
{
    ReadSimpleField(reader, [&](const WString& text) { value = Convert::ToFloatPoint(text); });
}

void ReadRecordField(MetadataReader& reader, MetadataBase& record)
{
    if (reader.nameId == reader.FieldId) {
        // Read goes through the element's end, so no Skip may follow it; one would act on whatever
        // comes next.
        record.Read(reader);
    } else {
        reader.Skip();
    }
}

bool EnterList(MetadataReader& reader, int32_t kindId)
{
    if (reader.nameId == kindId) {
        return true;
    }
    // The element is used up when false is returned, so the caller must return without reading on.
    reader.Skip();
    return false;
}

bool NextChild(MetadataReader& reader)
{
    while (reader.Read()) {
        // An end met here is the parent's, provided the caller consumed the previous child whole.
        if (reader.nodeType == XmlBinReader::End) {
            return false;
        }
        if (reader.nodeType == XmlBinReader::Start) {
            return true;
        }
    }
    return false;
}

void ReadPointList(MetadataReader& reader, PointList& list)
{
    if (!EnterList(reader, reader.SimpleListId)) {
        return;
    }
    // Cleared after the kind check: an element of another kind leaves the old points, while a
    // second list replaces the first.
    list.Clear();
    while (NextChild(reader)) {
        auto item = std::make_unique<MetaSimpleListItem<::Game::IntPoint>>();
        // A child that is no simple field, or whose text is refused, still adds a point with the
        // default value, so the list has one item per child element.
        ReadIntPointField(reader, item->value);
        list.Append(std::move(item));
    }
}

bool NextField(MetadataReader& reader, WString& name)
{
    while (NextChild(reader)) {
        // A `name` attribute in a later position does not count.
        if (reader.attributeCount > 0 && reader.GetAttribute(0).nameId == reader.NameId) {
            name = reader.GetAttribute(0).GetString();
            return true;
        }
        // Takes the unnamed element with its children, so that none of them is offered as a field
        // of this record.
        reader.Skip();
    }
    return false;
}

bool IsFieldName(const WString& name, const char* field)
{
    int32_t i = 0;
    for (; field[i] != '\0'; ++i) {
        // The length test comes first and keeps the index inside the name. The cast keeps a byte
        // above 127 from turning negative in the comparison.
        if (i >= name.Length() || name[i] != static_cast<unsigned char>(field[i])) {
            return false;
        }
    }
    // Rejects longer names: for "Levels" against "Level" the loop ends at 5, but the length is 6.
    return i == name.Length();
}

} // namespace MetadataNative
