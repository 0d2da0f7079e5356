/*
 * Reads and writes the description of an object kind: its attributes, then its blocked cells and
 * its worker and enter points as child elements. Blocked cells go into lists that must be sized
 * before reading, which the constructor of a kind class does from its preset. Neither the flags
 * nor the number of lists is written, so both have to come from the type again on the next load.
 */
#include "descriptors/ObjectEditor.h"

#include "descriptors/EditorFields.h"
#include "descriptors/EditorsXmlReader.h"
#include "descriptors/GetOrCreate.h"
#include "framework/data/XmlBinWriter.h"

#include <array>

namespace Game {

namespace {

using Kind = ObjectEditor;
using R = EditorsXmlReader;

// The position is the flag number used by the preset bits: entry 9 is HasBuilding, which Bit(9)
// turns on. The array size rejects an extra entry, but a missing one would compile and leave a
// null member at the end.
constexpr std::array<Kind::FlagMember, Kind::kFlagCount> kFlags = {{
    {"HasRotation", &Kind::HasRotation},
    {"HasSize", &Kind::HasSize},
    {"Flag02", &Kind::Flag02},
    {"NeedsReachability", &Kind::NeedsReachability},
    {"Flag04", &Kind::Flag04},
    {"HasSelection", &Kind::HasSelection},
    {"Flag06", &Kind::Flag06},
    {"Flag07", &Kind::Flag07},
    {"Flag08", &Kind::Flag08},
    {"HasBuilding", &Kind::HasBuilding},
    {"HasTreasureList", &Kind::HasTreasureList},
    {"Flag11", &Kind::Flag11},
    {"Flag12", &Kind::Flag12},
    {"Flag13", &Kind::Flag13},
    {"Flag14", &Kind::Flag14},
    {"Flag15", &Kind::Flag15},
    {"Flag16", &Kind::Flag16},
    {"Flag17", &Kind::Flag17},
    {"Flag18", &Kind::Flag18},
    {"Flag19", &Kind::Flag19},
    {"Flag20", &Kind::Flag20},
    {"Flag21", &Kind::Flag21},
    {"Flag22", &Kind::Flag22},
    {"Flag23", &Kind::Flag23},
    {"Flag24", &Kind::Flag24},
    {"Flag25", &Kind::Flag25},
    {"HasOrientationReal", &Kind::HasOrientationReal},
    {"Flag27", &Kind::Flag27},
    {"Flag28", &Kind::Flag28},
    {"Flag29", &Kind::Flag29},
    {"Flag30", &Kind::Flag30},
    {"Flag31", &Kind::Flag31},
    {"IsMapAttraction", &Kind::IsMapAttraction},
}};

// These attributes are accepted for every kind, whatever its flags say. A new one needs a row here
// and a call in Write.
const EditorField<Kind> kKindFields[] = {
    {R::kHotSpotX, &Kind::HotSpotX},
    {R::kHotSpotY, &Kind::HotSpotY},
    {R::kTouchX, &Kind::TouchX},
    {R::kTouchY, &Kind::TouchY},
    {R::kTouchWidth, &Kind::TouchWidth},
    {R::kTouchHeight, &Kind::TouchHeight},
    {R::kDepth, &Kind::Depth},
    {R::kSelectionX, &Kind::SelectionX},
    {R::kSelectionY, &Kind::SelectionY},
    {R::kSelectionSize, &Kind::SelectionSize},
    {R::kSelectionOverlap, &Kind::SelectionOverlap},
    {R::kLock, &Kind::Lock},
};

// Both point lists share this layout, and ReadPoint takes the same three attributes back.
void WritePoints(XmlBinWriter& writer, const char* element, const Array<DescriptorPoint>& points)
{
    for (const DescriptorPoint& point : points) {
        writer.StartElement(element);
        writer.WriteInt("x", point.X);
        writer.WriteInt("y", point.Y);
        writer.WriteInt("orientation", point.Orientation);
        writer.EndElement();
    }
}

} // namespace

std::span<const ObjectEditor::FlagMember> ObjectEditor::Flags()
{
    // The table lives as long as the program, so callers may keep the span.
    return kFlags;
}

ObjectEditor* ObjectEditor::GetOrCreate(const String& name)
{
    // A descriptor of a derived kind class already under this name also fits and is returned as it
    // is.
    return ::Game::GetOrCreate<ObjectEditor>(name);
}

void ObjectEditor::Read(EditorsXmlReader& reader)
{
    // The attributes go first, because the first Read in ReadChildren moves past the element's
    // start.
    ReadAttributes(reader);
    ReadChildren(reader);
}

void ObjectEditor::ReadAttributes(EditorsXmlReader& reader)
{
    for (int32_t i = 0; i < reader.attributeCount; ++i) {
        // The result is ignored: an attribute without a row, such as the name or type in the
        // header, is passed over.
        ReadEditorField<Kind>(*this, reader, reader.GetAttribute(i), kKindFields);
    }
}

// Children count at any depth inside the element. A `used` element without
// an index takes the one before it; before any, the point has no list.
void ObjectEditor::ReadChildren(EditorsXmlReader& reader)
{
    // Kept outside the loop so that it carries over: after a `used` with index 1, one without an
    // index also goes to list 1.
    int32_t usedIndex = -1;
    while (reader.Read()) {
        if (reader.IsStartOf(R::kUsed)) {
            ReadUsed(reader, usedIndex);
        } else if (reader.IsStartOf(R::kWorkerPoint)) {
            WorkerPoints.Add(ReadPoint(reader));
        } else if (reader.IsStartOf(R::kEnterPoint)) {
            EnterPoints.Add(ReadPoint(reader));
        }
    }
}

void ObjectEditor::ReadUsed(EditorsXmlReader& reader, int32_t& index)
{
    IntPoint point;
    for (int32_t i = 0; i < reader.attributeCount; ++i) {
        const XmlBinAttribute& attribute = reader.GetAttribute(i);
        if (reader.Is(attribute, R::kX)) {
            point.x = attribute.GetInt();
        } else if (reader.Is(attribute, R::kY)) {
            point.y = attribute.GetInt();
        } else if (reader.Is(attribute, R::kIndex)) {
            index = attribute.GetInt();
        }
    }
    // Tested after all attributes are read, since the index may follow x and y. With two lists,
    // index 2 drops the point, and the 2 still carries over to the next element without an index.
    if (index >= 0 && index < UsedPoints.Count()) {
        UsedPoints.At(index).Add(point);
    }
}

// The index a point may carry is read and not used.
DescriptorPoint ObjectEditor::ReadPoint(EditorsXmlReader& reader)
{
    // An attribute that is absent leaves the default value of its field.
    DescriptorPoint point;
    for (int32_t i = 0; i < reader.attributeCount; ++i) {
        const XmlBinAttribute& attribute = reader.GetAttribute(i);
        if (reader.Is(attribute, R::kX)) {
            point.X = attribute.GetInt();
        } else if (reader.Is(attribute, R::kY)) {
            point.Y = attribute.GetInt();
        } else if (reader.Is(attribute, R::kOrientation)) {
            point.Orientation = attribute.GetInt();
        } else if (reader.Is(attribute, R::kIndex)) {
            attribute.GetInt();
        }
    }
    return point;
}

void ObjectEditor::Write(XmlBinWriter& writer) const
{
    writer.WriteFloat("HotSpotX", HotSpotX);
    writer.WriteFloat("HotSpotY", HotSpotY);
    writer.WriteFloat("TouchX", TouchX);
    writer.WriteFloat("TouchY", TouchY);
    writer.WriteFloat("TouchWidth", TouchWidth);
    writer.WriteFloat("TouchHeight", TouchHeight);
    writer.WriteFloat("Depth", Depth);
    // Selection values read for a kind without this flag are not written back.
    if (HasSelection) {
        writer.WriteInt("SelectionX", SelectionX);
        writer.WriteInt("SelectionY", SelectionY);
        writer.WriteFloat("SelectionSize", SelectionSize);
        writer.WriteBool("SelectionOverlap", SelectionOverlap);
    }
    writer.WriteBool("Lock", Lock);
    // Every point carries its list number, so the written file never relies on the carried index.
    // An empty list leaves no trace; its place is restored by the kind's preset.
    for (int32_t list = 0; list < UsedPoints.Count(); ++list) {
        for (const IntPoint& point : UsedPoints.At(list)) {
            writer.StartElement("used");
            writer.WriteInt("x", point.x);
            writer.WriteInt("y", point.y);
            writer.WriteInt("index", list);
            writer.EndElement();
        }
    }
    // The order of points within each list is kept, since reading appends them one by one.
    WritePoints(writer, "workerpoint", WorkerPoints);
    WritePoints(writer, "enterpoint", EnterPoints);
}

} // namespace Game
