// The station's fire: ignition, the flames, and the job that puts it out and
// rebuilds it.
#include "buildings/BoatStation.h"

#include "descriptors/GameObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Level.h"
#include "framework/render/Renderer.h"
#include "objects/ObjectSelection.h"
#include "scenarios/ForestFireManager.h"
#include "units/tasks/WorkOrder.h"

#include <array>

namespace Game {

// The base class starts the fire. The glow, highlight and clickability are switched back on
// because a burning station needs a new job, and shutting the cells does not depend on canBurn.
void BoatStation::Ignite()
{
    MapObject::Ignite();
    selectionRing->hoverGlow = true;
    hoverHighlight = selectable = true;
    SetPassable(false);
}

void BoatStation::UpdateFire(float dt)
{
    if (!canBurn) {
        return;
    }
    MapObject::UpdateFire(dt);
    if (fireEffect) {
        fireEffect->FollowFire(*this);
    }
}

float BoatStation::GetFireIntensity()
{
    return LateFireIntensity();
}

void BoatStation::DrawFire(Renderer* renderer)
{
    if (renderer->GetBlendState() != nullptr) {
        return;
    }
    // The normal and burning looks cross-fade: a glow of 0.3 draws the body at 0.7 and the flames'
    // look at 0.3. Once burnt, only the burning look is drawn, at full strength.
    const float glow = GetGlow();
    if (!burnt) {
        DrawBody(renderer, 1.0f - glow);
    }
    const float alpha = burnt ? 1.0f : glow;
    if (repairLevel != 0.0f) {
        DrawLook(renderer, burningRepairedLook, alpha);
    } else {
        for (const HandleOf<Animation>& look : burningBrokenLooks) {
            DrawLook(renderer, look, alpha);
        }
        DrawLook(renderer, burningBrokenLook, alpha);
    }
    if (!fireEffect) {
        return;
    }
    const float intensity = GetFireIntensity();
    const Color kept = renderer->tint;
    // Flushing before and after keeps the changed tint to the particles alone. The squared
    // intensity makes weak fires fade faster: 0.5 gives 0.25.
    renderer->Flush();
    renderer->tint = kept.WithAlpha(intensity * intensity);
    fireEffect->DrawParticles(renderer);
    renderer->Flush();
    renderer->tint = kept;
}

// Each step takes half of the cost row's time, so 10 becomes 5 for water and 5 for building. The
// second step uses the ordinary repair callbacks, so both jobs end in OnRepairDone.
void BoatStation::DoBurningAction()
{
    std::array<WorkStep, 2> steps;
    WorkStep& water = steps[0];
    water.action = String("water");
    water.duration = actionInfo->TimeCost / 2.0f;
    water.onStart = Delegate(ownIndex, &MapObject::OnWaterStart);
    water.onProgress = Delegate(ownIndex, &MapObject::OnWaterProgress);
    water.onFinish = Delegate(ownIndex, &BoatStation::OnExtinguished);
    WorkStep& rebuild = steps[1];
    rebuild.action = String("build");
    rebuild.duration = actionInfo->TimeCost / 2.0f;
    rebuild.onStart = Delegate(ownIndex, &BoatStation::OnRepairStart);
    rebuild.onProgress = Delegate(ownIndex, &BoatStation::OnRepairProgress);
    rebuild.onFinish = Delegate(ownIndex, &BoatStation::OnRepairDone);
    OrderStandardJob(*this, *actionInfo, steps);
}

// Runs between the two steps, so the way is already open while the rebuild goes on. The fire
// manager's patch is looked up by the placement's Order, hence the check for a descriptor.
void BoatStation::OnExtinguished(Handle)
{
    burnLevel = 0.0f;
    burnt = false;
    workProgress = -1.0f;
    SetPassable(true);
    const Level* level = Level::Current();
    auto* fire = level != nullptr ? ObjectAs<ForestFireManager>(level->forestFire) : nullptr;
    if (fire != nullptr && instanceDescriptor != nullptr) {
        fire->ReleasePatchRef(instanceDescriptor->Order);
    }
}

} // namespace Game
