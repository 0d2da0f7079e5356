/*
 * Holds what the alchemy tools share: selection, the pulsing light, the druids' job and the
 * reports to the scenario. A derived DoAction passes its callbacks to OrderDruidJob and calls
 * MarkBusy on success; the callbacks later move workProgress and end with FinishWork and
 * AdvanceStage. Update derives selection and glow from workProgress and active. The scenario is
 * looked up at each report, and without one the report does nothing.
 */
#include "scenarios/AlchemicTool.h"

#include "descriptors/GameObjectEditor.h"
#include "engine/config/Log.h"
#include "environment/ParticlesObject.h"
#include "flow/Level.h"
#include "framework/render/Math.h"
#include "framework/render/Tween.h"
#include "objects/Animation.h"
#include "scenarios/LevelScenarioAlchemy.h"
#include "units/tasks/WorkOrder.h"

#include <algorithm>
#include <array>

namespace Game {

float EaseInOutSine(float t)
{
    return Tween::EaseInOut(0.0f, 1.0f, t);
}

AlchemicTool::~AlchemicTool()
{
    lightImage.Release();
}

void AlchemicTool::Init()
{
    usesDruids = true;
    lightImage = NewAnimation("data\\images\\objects\\fire\\light");
    active = false;
    glow = 0.0f;
}

void AlchemicTool::Update(float dt)
{
    // Set before the base update, so it rests on the work timer as the previous frame left it.
    selectable = workProgress <= 0.0f && active;
    MapObject::Update(dt);
    // At 0.5 per second a full fade takes two seconds either way.
    const float towards = active ? kGlowRate * dt : -kGlowRate * dt;
    glow = std::clamp(glow + towards, 0.0f, 1.0f);
    glowTime += dt;
}

void AlchemicTool::DrawLight(Renderer* renderer)
{
    // The clamp in Update yields exactly 0, so the equality test is reliable.
    if (glow == 0.0f) {
        return;
    }
    // Swings between 0.2 and 1.0.
    const float pulse = Math::Sin(3.0f * glowTime) * 0.4f + 0.6f;
    const float eased = glow == 1.0f ? 1.0f : EaseInOutSine(glow);
    const float range = instanceDescriptor != nullptr ? instanceDescriptor->Range : 0.0f;
    // With range 50 and full glow the side runs from 120 at the weakest pulse to 200 at the
    // strongest.
    const float side = range * 2.0f + (eased * 0.8f + 0.2f) * pulse * 100.0f;
    const FloatPoint centre = Centre();
    const FloatRect square{centre.x - side / 2.0f, centre.y - side / 2.0f, side, side};
    lightImage->DrawStretched(renderer, square, 0.0f, {0.5f, 0.5f},
                              Color{0, 32, 32, LightAlpha(glow)});
}

uint8_t AlchemicTool::LightAlpha(float glow)
{
    // A glow of one sixth gives g = 0.5, which eases to 0.5 and yields 127; from one third up it
    // is 255.
    const float g = 3.0f * glow;
    const float a = g >= 1.0f ? 1.0f : EaseInOutSine(g);
    return static_cast<uint8_t>(a * 255.0f);
}

void AlchemicTool::CancelAction()
{
    MapObject::CancelAction();
    if (LevelScenarioAlchemy* scenario = Scenario()) {
        scenario->toolBusy = false;
    }
}

LevelScenarioAlchemy* AlchemicTool::Scenario()
{
    const Level* level = Level::Current();
    return level != nullptr ? ObjectAs<LevelScenarioAlchemy>(level->scenario) : nullptr;
}

void AlchemicTool::MarkBusy()
{
    if (LevelScenarioAlchemy* scenario = Scenario()) {
        scenario->toolBusy = true;
    }
}

void AlchemicTool::AdvanceStage()
{
    if (LevelScenarioAlchemy* scenario = Scenario()) {
        scenario->StartStage(1);
    }
}

void AlchemicTool::FinishWork()
{
    // Minus one is the resting value; zero or more would count as work under way elsewhere.
    workProgress = -1.0f;
    active = false;
}

HandleOf<ParticlesObject> AlchemicTool::NewEffect(const char* file, const char* descriptor,
                                                  const char16_t* name)
{
    return HandleOf<ParticlesObject>(NewParticlesObject(
        String(file), GameObjectEditor::GetOrCreate(String(descriptor)), true, WString(name)));
}

float AlchemicTool::LatchedSilver(float alpha, bool working, float dt)
{
    // Full silver stays lit even after the work ends. Short of that it falls back: at 4 per
    // second, 0.8 is gone in 0.2 seconds.
    if (alpha >= 1.0f) {
        return 1.0f;
    }
    return std::clamp(alpha + (working ? kSilverRate : -kSilverRate) * dt, 0.0f, 1.0f);
}

bool AlchemicTool::OrderDruidJob(Delegate onDig, Delegate onCast, Delegate onClosing)
{
    // The dig step needs a length taken from a druid; without one the order is refused before a
    // job is built.
    const std::optional<float> dig = DruidActionCycle(*Level::Current(), "dig");
    if (!dig) {
        LogPrintf("Alchemy: no druid of the level's huts can dig; \"%s\" refused", textKey.Chars());
        MarkRefused();
        return false;
    }
    std::array<WorkStep, 3> steps;
    WorkStep& digging = steps[0];
    digging.action = String("dig");
    digging.duration = *dig;
    digging.workBonus = false;
    digging.everyUnitReports = true;
    digging.onStart = onDig;
    WorkStep& cast = steps[1];
    cast.druidCast = true;
    cast.workBonus = false;
    cast.onProgress = Delegate(ownIndex, &MapObject::OnPlainWorkProgress);
    cast.onFinish = onCast;
    WorkStep& closing = steps[2];
    closing.action = String("idle");
    closing.duration = 3.0f;
    closing.workBonus = false;
    closing.everyUnitReports = true;
    closing.onFinish = onClosing;
    // All three steps are filled in, but the span passes on just the first two when there is no
    // closing callback. The idleAfter flag is then cleared on whichever step comes last.
    const size_t count = onClosing.IsEmpty() ? 2 : 3;
    steps[count - 1].idleAfter = false;
    return static_cast<bool>(OrderStandardJob(*this, *actionInfo, std::span(steps.data(), count)));
}

} // namespace Game
