/*
 * A wreck taken apart layer by layer, with one ordered job for each layer. Init fills three
 * parallel arrays of pictures, rows and texts, and stage is the shared index into them. DoAction
 * works with the row of the current stage; its callbacks run the dust, fade the top layer and move
 * stage on. When stage equals the picture count, nothing is drawn and the object no longer takes
 * clicks.
 */
#include "obstacles/DemolishableObject.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "framework/render/AlphaFactor.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

namespace Game {

namespace {

// row is a pointer to a member, so the table can be constant while Init takes the address of the
// row in the running game's objectsInfo.
struct WreckLayer {
    const char* image;
    ObjectInfo ObjectsInfo::*row;
    const char* textKey;
};

// The order is that of the clearing: the first entry is the top layer, the last lies at the
// bottom.
constexpr WreckLayer kShipLayers[] = {
    {"data\\images\\demolishableShip\\stage_0", &ObjectsInfo::DemolishableShip1,
     "demolishable ship 1 info"},
    {"data\\images\\demolishableShip\\stage_1", &ObjectsInfo::DemolishableShip2,
     "demolishable ship 2 info"},
    {"data\\images\\demolishableShip\\stage_2", &ObjectsInfo::DemolishableShip3,
     "demolishable ship 3 info"},
    {"data\\images\\demolishableShip\\stage_3", &ObjectsInfo::DemolishableShip4,
     "demolishable ship 4 info"},
};

constexpr const char* kShipDust[] = {
    "Objects\\DemolishableObject\\Particles\\demolishable_ship_0",
    "Objects\\DemolishableObject\\Particles\\demolishable_ship_1",
};

constexpr int32_t kWreckDustLayer = 1;

} // namespace

DemolishableObject::DemolishableObject(ObjectEditor* type)
{
    typeDescriptor = type;
    Init(type);
}

DemolishableObject::~DemolishableObject() = default;

bool DemolishableObject::HasVariant(int32_t variant)
{
    return variant == 0;
}

void DemolishableObject::Init(ObjectEditor* type)
{
    if (HasVariant(type->Variant)) {
        // Each pass adds one entry to all three arrays, which keeps an index valid across them.
        for (const WreckLayer& layer : kShipLayers) {
            stageImages.Add(NewAnimation(layer.image));
            stageRows.Add(&(gGame->objectsInfo.*layer.row));
            stageTexts.Add(String(layer.textKey));
        }
        for (const char* name : kShipDust) {
            HandleOf<ParticlesObject> cloud(
                NewParticlesObject(String("data\\particles\\build_dust.pyro"),
                                   GameObjectEditor::GetOrCreate(String(name)), true));
            cloud->layer = kWreckDustLayer;
            dust.Add(cloud);
        }
        goalLink = LevelGoal(kDemolishGoal);
        goalBound = true;
    }
    stage = 0;
    fade = 1.0f;
    actionInfo = stageRows.At(0);
    textKey = stageTexts.At(0);
}

void DemolishableObject::Update(float dt)
{
    MapObject::Update(dt);
    const Handle self(ownIndex);
    for (const HandleOf<ParticlesObject>& cloud : dust) {
        // The base update has run by now, and the clouds sit at the middle of the bounds: x 100
        // and w 60 give 130.
        cloud->anchor = {x + w / 2.0f, y + h / 2.0f};
        cloud->SetDepthAbove(self, 1.0f);
    }
}

void DemolishableObject::UpdateBounds()
{
    // Measured on the first layer throughout, so the bounds do not shrink as layers go.
    FitToSprite(PlacedPosition(), stageImages.At(0).Get());
}

void DemolishableObject::Draw(Renderer* renderer)
{
    const int32_t count = stageImages.Count();
    if (stage >= count) {
        return;
    }
    const FloatPoint at = PlacedPosition();
    // Drawn from the bottom up: at stage 1 of 4, layers 3 and 2 come first in full, then layer 1
    // fading over them.
    for (int32_t i = count - 1; i > stage; --i) {
        stageImages.At(i)->Draw(renderer, at, Color::White);
    }
    stageImages.At(stage)->Draw(renderer, at, Color::White.WithAlpha(AlphaFactor(fade)));
}

void DemolishableObject::DoAction()
{
    WorkStep work = ClearingStep(*actionInfo, "axe", true);
    // Set after ClearingStep has built the step, so these values replace whatever it chose.
    work.idleBeforeCarry = false;
    work.idleAfterCarry = true;
    work.onStart = Delegate(ownIndex, &DemolishableObject::OnWorkStarted);
    work.onProgress = Delegate(ownIndex, &DemolishableObject::OnWorkProgress);
    work.onFinish = Delegate(ownIndex, &DemolishableObject::OnWorkFinished);
    OrderStandardJob(*this, *actionInfo, work);
}

void DemolishableObject::OnWorkStarted(Handle)
{
    for (const HandleOf<ParticlesObject>& cloud : dust) {
        cloud->Start(0.0f);
    }
}

void DemolishableObject::OnWorkProgress(Handle step)
{
    workProgress = StepFraction(step);
    // At a quarter of the work the top layer's fade is 0.75, and the layer below begins to show
    // through.
    fade = 1.0f - workProgress;
}

void DemolishableObject::OnWorkFinished(Handle step)
{
    ++stage;
    workProgress = -1.0f;
    const Handle self(ownIndex);
    // actionInfo still refers to the layer just cleared, although stage has moved on; the gain
    // must be booked before the row is replaced below.
    BookGainAtSource(step, *actionInfo, self);
    if (goalLink) {
        // The link is kept, so that each of the four layers can advance the goal.
        AdvanceGoal(goalLink, self);
    }
    if (stage == stageImages.Count()) {
        fade = 0.0f;
        acceptsTouch = hoverHighlight = selectable = goalBound = false;
    } else {
        // The next layer has to start opaque, as the work has just brought fade down for the old
        // one.
        fade = 1.0f;
        actionInfo = stageRows.At(stage);
        textKey = stageTexts.At(stage);
    }
    for (const HandleOf<ParticlesObject>& cloud : dust) {
        cloud->Stop();
    }
}

} // namespace Game
