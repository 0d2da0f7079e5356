/*
 * Turns the attribute names of a descriptor file into integer ids, so that later matching compares
 * numbers instead of strings. The constructor clears the id table and loads the file; each name
 * registered on the way is looked up in the list below, and its id is stored in the slot of the
 * matching enum value.
 */
#include "descriptors/EditorsXmlReader.h"

#include "framework/data/Convert.h"

#include <iterator>

namespace Game {

namespace {

// The position in this list is the enum value, so both must change together. The assertion below
// checks the count and can't notice two swapped names.
constexpr const char* kNames[] = {
    "editor",
    "name",
    "type",
    "x",
    "y",
    "hotspotx",
    "hotspoty",
    "touchx",
    "touchy",
    "touchwidth",
    "touchheight",
    "depth",
    "rotation",
    "size",
    "index",
    "used",
    "workerpoint",
    "enterpoint",
    "flip",
    "resourcesbuy",
    "recourcesbuytype",
    "resourcessale",
    "resourcessaletype",
    "hidden",
    "snow",
    "stone",
    "moss",
    "order",
    "range",
    "tag",
    "refreshtime",
    "deltarefreshtime",
    "broken",
    "decor",
    "alpha",
    "colorr",
    "colorg",
    "colorb",
    "orientation",
    "delay",
    "selectionx",
    "selectiony",
    "selectionsize",
    "selectionoverlap",
    "lock",
    "building",
    "treasure",
    "treasurelist",
    "orientation_real",
    "burning",
    "srcpath",
    "layer",
    "radius",
    "timerburning",
};
static_assert(std::size(kNames) == EditorsXmlReader::kNameCount);

} // namespace

EditorsXmlReader::EditorsXmlReader(const String& path)
{
    // Must run before Load, which fills the slots; clearing them later would wipe the learned ids.
    for (int32_t& id : ids) {
        id = -1;
    }
    Load(path, false);
}

void EditorsXmlReader::OnNameRegistered(const String& name, int32_t id)
{
    for (int32_t i = 0; i < kNameCount; ++i) {
        if (name == String(kNames[i])) {
            ids[i] = id;
            return;
        }
    }
}

EditorHeader EditorHeader::Read(EditorsXmlReader& reader)
{
    EditorHeader header;
    // The reader is not moved on, so the same attributes can be read again by the descriptor made
    // from this header.
    for (int32_t i = 0; i < reader.attributeCount; ++i) {
        const XmlBinAttribute& attribute = reader.GetAttribute(i);
        if (reader.Is(attribute, EditorsXmlReader::kName)) {
            header.name = Convert::ToString(attribute.GetString());
        } else if (reader.Is(attribute, EditorsXmlReader::kType)) {
            header.type = attribute.GetInt();
        }
    }
    return header;
}

} // namespace Game
