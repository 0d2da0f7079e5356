/*
 * Sets up a road piece that starts invisible and leaves fading and drawing to HiddenObject. One
 * table maps variants to pictures and serves both HasVariant and Init, so the two agree on what
 * exists.
 */
#include "npcs/HiddenPath.h"

namespace Game {

namespace {

// The variant is looked up by value, not used as an index, so the numbers may have gaps: 14 has no
// entry and gives null.
constexpr HiddenObject::Look kPathLooks[] = {
    {0, "data\\images\\levels\\level_03\\road_to_cave_lvl_3"},
    {10, "data\\images\\levels\\level_07\\level_6_road_0"},
    {11, "data\\images\\levels\\level_07\\level_6_road_1"},
    {12, "data\\images\\levels\\level_07\\level_6_road_2"},
    {13, "data\\images\\levels\\level_07\\level_6_road_3"},
    {20, "data\\images\\levels\\level_35\\secret_path_0"},
    {21, "data\\images\\levels\\level_35\\secret_path_1"},
    {30, "data\\images\\levels\\level_36\\secret_path_0"},
    {31, "data\\images\\levels\\level_36\\secret_path_1"},
    {32, "data\\images\\levels\\level_36\\secret_path_2"},
};

} // namespace

HiddenPath::HiddenPath(int32_t variant)
{
    Init(variant);
}

bool HiddenPath::HasVariant(int32_t variant)
{
    return ImageOf(kPathLooks, variant) != nullptr;
}

void HiddenPath::Init(int32_t variant)
{
    layer = kLayer;
    visibility = 0.0f;
    shown = 0;
    // An unlisted variant leaves image empty, and the inherited drawing then does nothing.
    if (const char* picture = ImageOf(kPathLooks, variant)) {
        image = NewAnimation(picture);
    }
}

} // namespace Game
