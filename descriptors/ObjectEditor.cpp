#include "descriptors/ObjectEditor.h"

#include "descriptors/EditorFields.h"
#include "descriptors/EditorsXmlReader.h"
#include "descriptors/GetOrCreate.h"
#include "framework/data/XmlBinWriter.h"

#include <array>

namespace Game {

namespace {

using E = ObjectEditor;
using R = EditorsXmlReader;

constexpr std::array<E::FlagMember, E::kFlagCount> kFlags = {{
    {"HasRotation", &E::HasRotation},
    {"HasSize", &E::HasSize},
    {"Flag02", &E::Flag02},
    {"NeedsReachability", &E::NeedsReachability},
    {"Flag04", &E::Flag04},
    {"HasSelection", &E::HasSelection},
    {"Flag06", &E::Flag06},
    {"Flag07", &E::Flag07},
    {"Flag08", &E::Flag08},
    {"HasBuilding", &E::HasBuilding},
    {"HasTreasureList", &E::HasTreasureList},
    {"Flag11", &E::Flag11},
    {"Flag12", &E::Flag12},
    {"Flag13", &E::Flag13},
    {"Flag14", &E::Flag14},
    {"Flag15", &E::Flag15},
    {"Flag16", &E::Flag16},
    {"Flag17", &E::Flag17},
    {"Flag18", &E::Flag18},
    {"Flag19", &E::Flag19},
    {"Flag20", &E::Flag20},
    {"Flag21", &E::Flag21},
    {"Flag22", &E::Flag22},
    {"Flag23", &E::Flag23},
    {"Flag24", &E::Flag24},
    {"Flag25", &E::Flag25},
    {"HasOrientationReal", &E::HasOrientationReal},
    {"Flag27", &E::Flag27},
    {"Flag28", &E::Flag28},
    {"Flag29", &E::Flag29},
    {"Flag30", &E::Flag30},
    {"Flag31", &E::Flag31},
    {"IsMapAttraction", &E::IsMapAttraction},
}};

const EditorField<E> kFields[] = {
    {R::kHotSpotX, &E::HotSpotX},
    {R::kHotSpotY, &E::HotSpotY},
    {R::kTouchX, &E::TouchX},
    {R::kTouchY, &E::TouchY},
    {R::kTouchWidth, &E::TouchWidth},
    {R::kTouchHeight, &E::TouchHeight},
    {R::kDepth, &E::Depth},
    {R::kSelectionX, &E::SelectionX},
    {R::kSelectionY, &E::SelectionY},
    {R::kSelectionSize, &E::SelectionSize},
    {R::kSelectionOverlap, &E::SelectionOverlap},
    {R::kLock, &E::Lock},
};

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
    return kFlags;
}

ObjectEditor* ObjectEditor::GetOrCreate(const String& name)
{
    return Game::GetOrCreate<ObjectEditor>(name);
}

void ObjectEditor::Read(EditorsXmlReader& reader)
{
    ReadAttributes(reader);
    ReadChildren(reader);
}

void ObjectEditor::ReadAttributes(EditorsXmlReader& reader)
{
    for (int32_t i = 0; i < reader.attributeCount; ++i) {
        ReadEditorField<E>(*this, reader, reader.GetAttribute(i), kFields);
    }
}

// Children count at any depth inside the element. A `used` element without
// an index takes the one before it; before any, the point has no list.
void ObjectEditor::ReadChildren(EditorsXmlReader& reader)
{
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
    if (index >= 0 && index < UsedPoints.Count()) {
        UsedPoints.At(index).Add(point);
    }
}

// The index a point may carry is read and not used.
DescriptorPoint ObjectEditor::ReadPoint(EditorsXmlReader& reader)
{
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
    if (HasSelection) {
        writer.WriteInt("SelectionX", SelectionX);
        writer.WriteInt("SelectionY", SelectionY);
        writer.WriteFloat("SelectionSize", SelectionSize);
        writer.WriteBool("SelectionOverlap", SelectionOverlap);
    }
    writer.WriteBool("Lock", Lock);
    for (int32_t list = 0; list < UsedPoints.Count(); ++list) {
        for (const IntPoint& point : UsedPoints.At(list)) {
            writer.StartElement("used");
            writer.WriteInt("x", point.x);
            writer.WriteInt("y", point.y);
            writer.WriteInt("index", list);
            writer.EndElement();
        }
    }
    WritePoints(writer, "workerpoint", WorkerPoints);
    WritePoints(writer, "enterpoint", EnterPoints);
}

} // namespace Game
