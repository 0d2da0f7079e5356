/*
 * Builds a snow drift from a table indexed by variant and orders its clearing. Init fills the
 * picture, row and text that the inherited obstacle code works with, and DoAction passes the whole
 * job to OrderClearing.
 */
#include "obstacles/RoadSnow.h"

#include "descriptors/ObjectEditor.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"

#include <iterator>

namespace Game {

namespace {

struct DriftLook {
    const char* image;
    ObjectInfo ObjectsInfo::*row;
};

// By variant.
constexpr DriftLook kDriftLooks[] = {
    {"data\\images\\objects\\RoadObstacles\\Snow\\snow_0", &ObjectsInfo::RoadSnowSmall},
    {"data\\images\\objects\\RoadObstacles\\Snow\\snow_1", &ObjectsInfo::RoadSnow},
    {"data\\images\\objects\\RoadObstacles\\Snow\\snow_2", &ObjectsInfo::RoadSnowBig},
};

} // namespace

RoadSnow::RoadSnow(ObjectEditor* type)
{
    typeDescriptor = type;
    Init(*type);
}

bool RoadSnow::HasVariant(int32_t variant)
{
    return variant >= 0 && variant < static_cast<int32_t>(std::size(kDriftLooks));
}

void RoadSnow::Init(const ObjectEditor& type)
{
    // Guards the table index below: 0 to 2 pass, while 3 or -1 leaves the fields untouched.
    if (!HasVariant(type.Variant)) {
        return;
    }
    const DriftLook& look = kDriftLooks[type.Variant];
    mainImage = NewAnimation(look.image);
    // The sizes differ in picture and row but share one text key.
    actionInfo = &(gGame->objectsInfo.*look.row);
    textKey = String("road snow info");
}

void RoadSnow::DoAction()
{
    OrderClearing("action", false);
}

} // namespace Game
