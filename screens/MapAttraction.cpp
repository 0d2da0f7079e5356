/*
 * Draws a map decoration in colour or gray, depending on whether the map has marked it active. The
 * type's Variant picks the picture pair at construction, and position and bounds follow the
 * object's placement.
 */
#include "screens/MapAttraction.h"

#include "descriptors/ObjectEditor.h"

namespace Game {

namespace {

// Indexed by Variant, so the order of the names must not change.
constexpr const char* kMapAttractionNames[MapAttraction::kKindCount] = {
    "air",    "cocoon", "coin",   "ship",      "cure",  "door",   "indian_totem",
    "puddle", "ship1",  "statue", "stonefall", "totem", "vigwam", "white_bear"};
constexpr int32_t kMapAttractionLayer = 1;

} // namespace

MapAttraction::MapAttraction(ObjectEditor* type)
{
    typeDescriptor = type;
    const int32_t kind = type != nullptr ? type->Variant : -1;
    // A missing type or an unknown variant leaves both pictures empty, and Draw then does nothing.
    if (kind >= 0 && kind < kKindCount) {
        const String picture =
            String("data\\images\\map\\big_map_objects\\") + String(kMapAttractionNames[kind]);
        colourPicture = NewAnimation(picture);
        grayPicture = NewAnimation(picture + String("_gray"));
    }
    active = false;
    layer = kMapAttractionLayer;
}

void MapAttraction::UpdateBounds()
{
    FitToSprite(PlacedPosition(), colourPicture.Get());
}

void MapAttraction::Draw(Renderer* renderer)
{
    if (!colourPicture) {
        return;
    }
    const FloatPoint at = PlacedPosition();
    colourPicture->Draw(renderer, at, Color::White);
    // The gray picture is laid over the coloured one, which is drawn in either state.
    if (!active && grayPicture) {
        grayPicture->Draw(renderer, at, Color::White);
    }
}

} // namespace Game
