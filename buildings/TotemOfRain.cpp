/*
 * Takes a map object through its stages of work and sets off the rain after the last one. Update
 * decides each frame whether it can be clicked, and DoAction orders the stage at hand, whose work
 * step reports back to the three OnStage methods. OnStageDone moves everything on together: the
 * stage number, the goal, the cost row and the text, so the next order finds them in place. Draw
 * reads the same stage number and the progress to blend the pictures.
 */
#include "buildings/TotemOfRain.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/ObjectEditor.h"
#include "environment/Lightning.h"
#include "environment/ParticlesObject.h"
#include "environment/WeatherEffectManager.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "objects/ObjectsInfo.h"
#include "scenarios/ForestFireManager.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

namespace Game {

namespace {

// This table and the two below run in stage order and are read with one index up to kStages, so a
// further stage needs an entry in each.
constexpr ObjectInfo ObjectsInfo::*kTotemStageRows[] = {
    &ObjectsInfo::TotemOfRain0, &ObjectsInfo::TotemOfRain1, &ObjectsInfo::TotemOfRain2};
constexpr const char* kTotemStageTexts[] = {"totem of rain 0", "totem of rain 1",
                                            "totem of rain 2"};
constexpr const char* kTotemStageImages[] = {"data\\images\\objects\\questitems\\totem_stage_0",
                                             "data\\images\\objects\\questitems\\totem_stage_1",
                                             "data\\images\\objects\\questitems\\totem_stage_2"};
constexpr int32_t kTotemArrayGrowth = 16;

HandleOf<ParticlesObject> NewTotemEffect(const char* effect, const char* descriptor, bool registers,
                                         const char* name)
{
    return HandleOf<ParticlesObject>(
        NewParticlesObject(String(effect), GameObjectEditor::GetOrCreate(String(descriptor)),
                           registers, name != nullptr ? WString(String(name)) : WString()));
}

} // namespace

void TotemOfRain::Init()
{
    stage = 0;
    stageProgress = 0.0f;
    stageImages.SetGrowBy(kTotemArrayGrowth);
    stageRows.SetGrowBy(kTotemArrayGrowth);
    stageTexts.SetGrowBy(kTotemArrayGrowth);
    for (int32_t k = 0; k < kStages; ++k) {
        stageImages.Add(NewAnimation(kTotemStageImages[k]));
        stageRows.InsertAt(stageRows.Count(), gGame->objectsInfo.*kTotemStageRows[k]);
        stageTexts.Add(String(kTotemStageTexts[k]));
    }
    rainParticles =
        NewTotemEffect("data\\particles\\totem_of_rain.pyro",
                       "Objects\\QuestItems\\totem_of_rain\\dust_yellow", false, nullptr);
    buildDust =
        NewTotemEffect("data\\particles\\build_dust.pyro",
                       "Objects\\QuestItems\\totem_of_rain\\build", true, "Totem build dust");
    questParticles =
        NewTotemEffect("data\\particles\\bear_food_sparks.pyro",
                       "Objects\\QuestItems\\totem_of_rain\\quest", true, "Quest particles");
    goalLink = LevelGoal(kBuildGoal);
    // Points into stageRows, so the rows must all be in by now: an insert after this could move
    // them and leave the pointer behind.
    actionInfo = &stageRows.At(0);
    textKey = stageTexts.At(0);
}

void TotemOfRain::OnAdd(Handle screen)
{
    MapObject::OnAdd(screen);
    GameScreen::Add(screen, rainParticles);
}

void TotemOfRain::OnRemove(Handle screen)
{
    MapObject::OnRemove(screen);
    GameScreen::Remove(screen, rainParticles);
}

// Work under way shows as a workProgress above 0 and blocks further orders until OnStageDone sets
// it to -1. The stage test comes first and ends it for good once the third stage is done.
bool TotemOfRain::IsActive(const Level& level) const
{
    // The druids' stage lasts as long as the first druid's cast: without a
    // druid there is nothing to time it by.
    const bool hasUnits = !usesDruids || DruidCastLength(level).has_value();
    return stage < kStages && workProgress <= 0.0f && GoalOpenForWork(goalLink) && hasUnits;
}

void TotemOfRain::Update(float dt)
{
    const Level* level = Level::Current();
    selectable = level != nullptr && IsActive(*level);
    // Init makes the three effects together, so testing one stands for all.
    if (rainParticles) {
        const FloatPoint centre{x + w / 2.0f, y + h / 2.0f};
        rainParticles->anchor = centre;
        buildDust->anchor = centre;
        questParticles->anchor = centre;
    }
    // Sparkles mark the two building stages only; the druids' stage can be clickable without them.
    if (stage < 2 && selectable) {
        questParticles->Start(0.0f);
    } else {
        questParticles->Stop();
    }
    MapObject::Update(dt);
}

void TotemOfRain::UpdateBounds()
{
    FitToSprite(PlacedPosition(), stageImages.At(0).Get());
}

void TotemOfRain::Draw(Renderer* renderer)
{
    const FloatPoint at = PlacedPosition();
    const int32_t last = stageImages.Count() - 1;
    // At stage 0 with progress 0.25, picture 0 is drawn solid and picture 1 over it at a quarter
    // of full opacity. From stage 2 on there is no next picture, so the last one stands alone and
    // the druids' work shows no fade.
    if (stage < last) {
        stageImages.At(stage)->Draw(renderer, at, Color::White);
        stageImages.At(stage + 1)->Draw(renderer, at, Color::White.WithAlpha(stageProgress));
    } else {
        stageImages.At(last)->Draw(renderer, at, Color::White);
    }
    rainParticles->DrawParticles(renderer);
}

void TotemOfRain::DoAction()
{
    WorkStep work;
    // The druids' step gets no action or duration here; only the building stages take their time
    // from the row's TimeCost.
    if (usesDruids) {
        work.druidCast = true;
    } else {
        work.action = String("build");
        work.duration = actionInfo->TimeCost;
    }
    work.onStart = Delegate(ownIndex, &TotemOfRain::OnStageStart);
    work.onProgress = Delegate(ownIndex, &TotemOfRain::OnStageProgress);
    work.onFinish = Delegate(ownIndex, &TotemOfRain::OnStageDone);
    OrderStandardJob(*this, *actionInfo, work);
}

void TotemOfRain::OnStageStart(Handle)
{
    if (stage < 2) {
        buildDust->Start(0.0f);
    }
}

void TotemOfRain::OnStageProgress(Handle step)
{
    // One value, two uses: stageProgress fades in the next picture, workProgress keeps IsActive
    // from accepting another order.
    stageProgress = workProgress = StepFraction(step);
}

void TotemOfRain::OnStageDone(Handle)
{
    buildDust->Stop();
    // Raising the stage and clearing the progress go together: the picture that had just faded in
    // becomes the solid one, with no jump in the drawing.
    ++stage;
    stageProgress = 0.0f;
    // Nothing else ends the job's hold on the clicks.
    workProgress = -1.0f;
    // Credits the stage just finished, so it must come before goalLink is replaced below: the
    // first two stages advance the build goal, the third the use goal.
    AdvanceGoal(goalLink, Handle(ownIndex));
    if (stage < kStages) {
        if (stage == 2) {
            usesDruids = true;
            goalLink = LevelGoal(kUseGoal);
            // The druids' reach decides from now on whether it can be worked.
            RefreshLevelWalkGrid();
        }
        actionInfo = &stageRows.At(stage);
        textKey = stageTexts.At(stage);
        return;
    }
    // Reached with stage at 3, past the end of the rows and texts, so actionInfo and textKey stay
    // on the last stage's.
    goalLink.Release();
    CallRain(*Level::Current());
}

// The weather and the forest fire are each passed over if the level has none; the lightning and
// the totem's own rain come regardless.
void TotemOfRain::CallRain(Level& level)
{
    if (auto* weather = ObjectAs<WeatherEffectManager>(level.weatherEffects)) {
        weather->StartForcedRain();
    }
    NewLightning(1.0f);
    if (auto* fire = ObjectAs<ForestFireManager>(level.forestFire)) {
        fire->StopFire();
    }
    rainParticles->Start(0.0f);
}

} // namespace Game
