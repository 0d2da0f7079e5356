/*
 * Looks a boulder up by its variant number and fills in the picture, optional snow cover, row and
 * text. HasVariant and Init go through the same search, so a variant reported as present is one
 * that Init can set up. DoAction leaves the breaking to the inherited OrderClearing.
 */
#include "obstacles/RoadStone.h"

#include "descriptors/ObjectEditor.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"

#include <algorithm>
#include <iterator>

namespace Game {

namespace {

struct StoneLook {
    int32_t variant;
    const char* image;
    // Null: no snow cover.
    const char* snow;
    ObjectInfo ObjectsInfo::*row;
};

constexpr StoneLook kStoneLooks[] = {
    {0, "data\\images\\objects\\RoadObstacles\\Stone\\stone_0",
     "data\\images\\objects\\RoadObstacles\\Stone\\stone_0_snow", &ObjectsInfo::RoadStoneSmall},
    {1, "data\\images\\objects\\RoadObstacles\\Stone\\stone_1",
     "data\\images\\objects\\RoadObstacles\\Stone\\stone_1_snow", &ObjectsInfo::RoadStone},
    {2, "data\\images\\objects\\RoadObstacles\\Stone\\stone_2",
     "data\\images\\objects\\RoadObstacles\\Stone\\stone_2_snow", &ObjectsInfo::RoadStoneBig},
    {10, "data\\images\\objects\\RoadObstacles\\Stone\\stone_10", nullptr,
     &ObjectsInfo::RoadStoneSmall},
    {11, "data\\images\\objects\\RoadObstacles\\Stone\\stone_11", nullptr, &ObjectsInfo::RoadStone},
    {12, "data\\images\\objects\\RoadObstacles\\Stone\\stone_12", nullptr,
     &ObjectsInfo::RoadStoneBig},
};

// Searches by the stored number instead of indexing, because the numbers have a gap: variant 10
// sits at index 3. An unlisted number such as 5 gives null. The result points into the static
// table, so it stays valid and nobody has to free it.
const StoneLook* LookOf(int32_t variant)
{
    const auto* look = std::find_if(std::begin(kStoneLooks), std::end(kStoneLooks),
                                    [variant](const StoneLook& l) { return l.variant == variant; });
    return look != std::end(kStoneLooks) ? look : nullptr;
}

} // namespace

RoadStone::RoadStone(ObjectEditor* type)
{
    typeDescriptor = type;
    Init(type->Variant);
}

bool RoadStone::HasVariant(int32_t variant)
{
    return LookOf(variant) != nullptr;
}

void RoadStone::Init(int32_t variant)
{
    const StoneLook* look = LookOf(variant);
    if (look == nullptr) {
        return;
    }
    mainImage = NewAnimation(look->image);
    // Variants 10 to 12 have a null path here, so their snowOverlay keeps its default.
    if (look->snow != nullptr) {
        snowOverlay = NewAnimation(look->snow);
    }
    actionInfo = &(gGame->objectsInfo.*look->row);
    textKey = String("road stone info");
}

void RoadStone::DoAction()
{
    OrderClearing("pick", true);
}

} // namespace Game
