// A burning building: the ignition sound, flames and smoke, the burned look,
// the fire light and the watering job.
#include "buildings/BuildingObject.h"
#include "descriptors/GameObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Level.h"
#include "framework/render/Math.h"
#include "scenarios/ForestFireManager.h"
#include "units/tasks/WorkOrder.h"

#include <algorithm>

namespace Game {

namespace {

// Makes the fire reach full strength at two thirds of the burn level: 0.4 gives 0.6, and 0.8 gives
// 1.2, which is cut to 1.
constexpr float kBuildingFireShare = 1.5f;

// Started while the strength is above 0, else stopped.
void DriveEffects(const Array<HandleOf<ParticlesObject>>& effects, const FloatPoint& centre,
                  float strength)
{
    for (const HandleOf<ParticlesObject>& effect : effects) {
        effect->anchor = centre;
        if (strength > 0.0f) {
            effect->Start(0.0f);
        } else {
            effect->Stop();
        }
    }
}

} // namespace

void BuildingObject::Ignite()
{
    // The base class is not reached either, so a building that cannot burn neither catches fire
    // nor makes the sound.
    if (!canBurn) {
        return;
    }
    MapObject::Ignite();
    PlayEffectSound("burn_object", {x, y});
}

void BuildingObject::UpdateFire(float dt)
{
    if (!canBurn) {
        return;
    }
    MapObject::UpdateFire(dt);
    const FloatPoint centre{x + w / 2.0f, y + h / 2.0f};
    // Flames follow the fire intensity and smoke the glow, so the two can start and stop at
    // different times.
    DriveEffects(fireEffects, centre, GetFireIntensity());
    DriveEffects(smokeEffects, centre, GetGlow());
}

float BuildingObject::GetFireIntensity()
{
    return FireIntensityOf(burnLevel);
}

float BuildingObject::FireIntensityOf(float level)
{
    return std::clamp(level * kBuildingFireShare, 0.0f, 1.0f);
}

void BuildingObject::DrawFire(Renderer* renderer)
{
    const float glow = GetGlow();
    // The whole look fades out slowly while the burned one comes in fast. At a glow of 0.5 they
    // are drawn with alpha 0.75 and about 0.71, so the building does not turn thin halfway. Once
    // burnt, only the burned look is left.
    if (!burnt) {
        DrawRevealed(renderer, buildingFields->GetImage(), buildProgress, 1.0f - glow * glow);
    }
    // Demolition goes before burnt, so a burned building fades away with its falling buildProgress
    // instead of staying at full alpha.
    const float burnedAlpha = demolishing ? buildProgress : burnt ? 1.0f : Math::Sqrt(glow);
    DrawRevealed(renderer, buildingFields->GetBurned(), buildProgress, burnedAlpha);
}

void BuildingObject::DrawLight(Renderer* renderer)
{
    DrawFireLight(renderer, buildingFields ? buildingFields->record->FireRange : 0.0f);
}

void BuildingObject::DoBurningAction()
{
    // The whole TimeCost goes into watering. Unlike the bridge's fire job, no build step follows,
    // so the building is left burned.
    WorkStep step;
    step.action = String("water");
    step.duration = actionInfo->TimeCost;
    step.onStart = Delegate(ownIndex, &BuildingObject::OnWaterStart);
    step.onProgress = Delegate(ownIndex, &MapObject::OnWaterProgress);
    step.onFinish = Delegate(ownIndex, &BuildingObject::OnWaterDone);
    OrderStandardJob(*this, *actionInfo, step);
}

void BuildingObject::OnWaterStart(Handle step)
{
    MapObject::OnWaterStart(step);
    // Set when the watering starts, not when it ends: from here DrawFire shows only the burned
    // look, and a falling glow cannot fade the whole building back in.
    burnt = true;
}

void BuildingObject::OnWaterDone(Handle)
{
    workProgress = -1.0f;
    // The fire ends here, but burnt stays set, so the burned look remains and the text changes to
    // match it.
    burnLevel = 0.0f;
    textKey = burnedTextKey;
    const Level* level = Level::Current();
    auto* fire = level != nullptr ? ObjectAs<ForestFireManager>(level->forestFire) : nullptr;
    // The patch is looked up by the placement's Order; a building without a placement holds none.
    if (fire != nullptr && instanceDescriptor != nullptr) {
        fire->ReleasePatchRef(instanceDescriptor->Order);
    }
}

} // namespace Game
