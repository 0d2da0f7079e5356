/*
 * Gives puddles their looks and leaves the rest to the pit code. The constructor maps the variant
 * to a look and hands it to TakeLook, after which the inherited DoAction and fill callbacks do the
 * work.
 */
#include "obstacles/RoadPuddle.h"

#include "descriptors/ObjectEditor.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"

namespace Game {

namespace {

constexpr RoadPit::Look kNormalPuddle = {
    "data\\images\\objects\\RoadObstacles\\RoadPuddle\\road_puddle", &ObjectsInfo::RoadPuddle,
    "road puddle info", "Objects\\roadPuddleBig\\Particles"};
constexpr RoadPit::Look kSmallPuddle = {
    "data\\images\\objects\\RoadObstacles\\RoadPuddle\\road_puddle_small",
    &ObjectsInfo::RoadPuddleSmall, "road puddle info", "Objects\\roadPuddleSmall\\Particles"};
constexpr RoadPit::Look kMediumPuddle = {
    "data\\images\\objects\\RoadObstacles\\RoadPuddle\\road_puddle_medium",
    &ObjectsInfo::RoadPuddleMedium, "road puddle medium info",
    "Objects\\roadPuddleMedium\\Particles"};

const RoadPit::Look& PuddleLookOf(int32_t variant)
{
    // No variant is rejected: 1 and 2 are matched, and 0, 7 or -1 all fall through to the normal
    // look.
    return variant == 1 ? kSmallPuddle : variant == 2 ? kMediumPuddle : kNormalPuddle;
}

} // namespace

RoadPuddle::RoadPuddle(ObjectEditor* type)
{
    typeDescriptor = type;
    Init(*type);
}

void RoadPuddle::Init(const ObjectEditor& type)
{
    TakeLook(PuddleLookOf(type.Variant));
    // Set without looking at the row, unlike the pit's Init, where one size alone gets dust.
    raisesDust = true;
}

} // namespace Game
