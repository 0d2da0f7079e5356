/*
 * Sets a pit up from a table of looks and runs the job that fills it. The constructor chooses a
 * look by variant, and TakeLook turns it into picture, row, text key, dust and layer; it takes any
 * look, so puddles can pass their own. DoAction orders a single work step whose callbacks find the
 * pit again by its own index. The dust starts in the start callback and stops in the finish
 * callback, and only if raisesDust was set during Init.
 */
#include "obstacles/RoadPit.h"

#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/WorkOrder.h"

#include <iterator>

namespace Game {

namespace {

// By variant.
constexpr RoadPit::Look kPitLooks[] = {
    {"data\\images\\objects\\RoadObstacles\\RoadPit\\road_pit_big", &ObjectsInfo::RoadPitBig,
     "road pit big info", "Objects\\BuildDustSmall\\Particles"},
    {"data\\images\\objects\\RoadObstacles\\RoadPit\\road_pit", &ObjectsInfo::RoadPit,
     "road pit info", "Objects\\BuildDustSmall\\Particles"},
    {"data\\images\\objects\\RoadObstacles\\RoadPit\\road_pit_small", &ObjectsInfo::RoadPitSmall,
     "road pit small info", "Objects\\BuildDustSmall\\Particles"},
};

// Under everything that stands on the road.
constexpr int32_t kPitLayer = -4;
// Just in front of the pit.
constexpr float kDustDepth = 1.0f;

} // namespace

RoadPit::RoadPit(ObjectEditor* type)
{
    typeDescriptor = type;
    Init(*type);
}

RoadPit::~RoadPit()
{
    dust.Release();
}

bool RoadPit::HasVariant(int32_t variant)
{
    return variant >= 0 && variant < static_cast<int32_t>(std::size(kPitLooks));
}

void RoadPit::Init(const ObjectEditor& type)
{
    // The table has three entries, so variant 3 or -1 returns here with every field left as it
    // was.
    if (!HasVariant(type.Variant)) {
        return;
    }
    TakeLook(kPitLooks[type.Variant]);
    // The row's address serves as the size test, so this must follow TakeLook, which sets
    // actionInfo; of the three variants only 0 passes.
    raisesDust = actionInfo == &gGame->objectsInfo.RoadPitBig;
}

void RoadPit::TakeLook(const Look& look)
{
    mainImage = NewAnimation(look.image);
    // The look holds a pointer to member, resolved here against the live game, so gGame must exist
    // before a pit is built.
    actionInfo = &(gGame->objectsInfo.*look.row);
    textKey = String(look.textKey);
    dust = HandleOf<ParticlesObject>(
        NewParticlesObject(String("data\\particles\\build_dust_small.pyro"),
                           GameObjectEditor::GetOrCreate(String(look.dust)), true));
    layer = kPitLayer;
}

void RoadPit::DoAction()
{
    WorkStep fill;
    fill.action = String("action");
    fill.duration = actionInfo->TimeCost;
    fill.carryApproach = true;
    fill.onStart = Delegate(ownIndex, &RoadPit::OnFillStarted);
    fill.onProgress = Delegate(ownIndex, &RoadObstacle::OnWorkProgress);
    fill.onFinish = Delegate(ownIndex, &RoadPit::OnFillFinished);
    OrderStandardJob(*this, *actionInfo, fill);
}

void RoadPit::OnFillStarted(Handle step)
{
    OnWorkStarted(std::move(step));
    if (raisesDust && dust) {
        // The anchor is the middle of the bounds: x 100 with w 60 gives 130.
        dust->anchor = {x + w / 2.0f, y + h / 2.0f};
        dust->Start(0.0f);
        dust->SyncAttachedDepth(Handle(ownIndex), kDustDepth);
    }
}

void RoadPit::OnFillFinished(Handle step)
{
    OnCleared(std::move(step));
    if (raisesDust && dust) {
        dust->Stop();
    }
}

} // namespace Game
