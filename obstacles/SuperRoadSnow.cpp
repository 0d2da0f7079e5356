/*
 * Runs a road obstacle that grows in three stages and can be cleared at each of them. Activate
 * starts the first growth step at once; Update carries growProgress from 0 to 1, GrowStage then
 * moves on to the next stage, and stageTimer counts down to the following step until the last
 * stage is reached. What differs between snow, puddle and stones comes from one table row that
 * Init unpacks into arrays indexed by stage. OnWorkFinished credits the gain and returns to stage
 * -1, where nothing is drawn and the next Activate can begin afresh.
 */
#include "obstacles/SuperRoadSnow.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/KindEditor.h"
#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/AlphaFactor.h"
#include "gui/ProgressBar.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace Game {

namespace {

struct Effect {
    const char* descriptor;
    const char* path;
};

struct GrowthLook {
    int32_t variant;
    // Pointers to members rather than to rows, so the table needs no game object when it is built;
    // Init applies them to the objectsInfo of gGame.
    std::array<ObjectInfo ObjectsInfo::*, SuperRoadSnow::kStages> rows;
    const char* textKey;
    std::array<const char*, SuperRoadSnow::kStages> images;
    std::array<const char*, SuperRoadSnow::kStages> descriptors;
    // Snow and puddle fill one place and stones all three. The places left over have a null path,
    // by which Init skips them.
    std::array<Effect, 3> growth;
    Effect warning;
    const char* attention;
    const char* grown;
};

const GrowthLook kGrowthLooks[] = {
    {200,
     {&ObjectsInfo::RoadSnowSmall, &ObjectsInfo::RoadSnow, &ObjectsInfo::RoadSnowBig},
     "road snow info",
     {"data\\images\\objects\\RoadObstacles\\Snow\\snow_0_dynamic",
      "data\\images\\objects\\RoadObstacles\\Snow\\snow_1_dynamic",
      "data\\images\\objects\\RoadObstacles\\Snow\\snow_2_dynamic"},
     {"Objects\\RoadSnowSmall", "Objects\\RoadSnow", "Objects\\RoadSnowBig"},
     {{{"Objects\\super_road_snow_spawn", "data\\particles\\super_road_snow_spawn.pyro"}}},
     {"Objects\\super_road_snow_prepare", "data\\particles\\super_road_snow_prepare.pyro"},
     "snowdrift_attention",
     "snowdrift_on"},
    {250,
     {&ObjectsInfo::RoadPuddleSmall, &ObjectsInfo::RoadPuddleMedium, &ObjectsInfo::RoadPuddle},
     "road puddle info",
     {"data\\images\\objects\\RoadObstacles\\RoadPuddle\\road_puddle_0_dynamic",
      "data\\images\\objects\\RoadObstacles\\RoadPuddle\\road_puddle_1_dynamic",
      "data\\images\\objects\\RoadObstacles\\RoadPuddle\\road_puddle_2_dynamic"},
     {"Objects\\dynamic_superRoadPuddle_stage_1", "Objects\\dynamic_superRoadPuddle_stage_2",
      "Objects\\dynamic_superRoadPuddle_stage_3"},
     {{{"Objects\\super_road_puddle_spawn", "data\\particles\\super_road_puddle_spawn.pyro"}}},
     {"Objects\\super_road_puddle_prepare", "data\\particles\\super_road_puddle_prepare.pyro"},
     "puddle_attention",
     "puddle_on"},
    {300,
     {&ObjectsInfo::RoadStoneSmall, &ObjectsInfo::RoadStone, &ObjectsInfo::RoadStoneBig},
     "road stone info",
     {"data\\images\\objects\\RoadObstacles\\Stone\\stone_10_dynamic",
      "data\\images\\objects\\RoadObstacles\\Stone\\stone_11_dynamic",
      "data\\images\\objects\\RoadObstacles\\Stone\\stone_12_dynamic"},
     {"Objects\\dynamic_superRoadStone_stage_1", "Objects\\dynamic_superRoadStone_stage_2",
      "Objects\\dynamic_superRoadStone_stage_3"},
     {{{"Objects\\super_road_stone_spawn", "data\\particles\\super_road_stone_spawn.pyro"},
       {"Objects\\super_road_stone_jumplings", "data\\particles\\super_road_stone_jumplings.pyro"},
       {"Objects\\super_road_stone_slap", "data\\particles\\super_road_stone_slap.pyro"}}},
     {"Objects\\super_road_stone_prepare", "data\\particles\\super_road_stone_prepare.pyro"},
     "stonefall_attention",
     "stonefall_on"},
};

const GrowthLook* GrowthLookOf(int32_t variant)
{
    const auto* look =
        std::find_if(std::begin(kGrowthLooks), std::end(kGrowthLooks),
                     [variant](const GrowthLook& l) { return l.variant == variant; });
    return look != std::end(kGrowthLooks) ? look : nullptr;
}

HandleOf<ParticlesObject> NewGrowthEffect(const Effect& effect)
{
    return HandleOf<ParticlesObject>(NewParticlesObject(
        String(effect.path), GameObjectEditor::GetOrCreate(String(effect.descriptor)), false));
}

float GrowthSquared(float value)
{
    return value * value;
}

} // namespace

SuperRoadSnow::SuperRoadSnow(ObjectEditor* type)
{
    typeDescriptor = type;
    Init(*type);
}

SuperRoadSnow::~SuperRoadSnow() = default;

bool SuperRoadSnow::HasVariant(int32_t variant)
{
    return GrowthLookOf(variant) != nullptr;
}

void SuperRoadSnow::Init(const ObjectEditor& type)
{
    // The variant has to be one that HasVariant accepts, since the row found is used directly.
    const GrowthLook& look = *GrowthLookOf(type.Variant);
    puddleVariant = look.variant == 250;
    stoneVariant = look.variant == 300;
    for (int32_t i = 0; i < kStages; ++i) {
        stageRows.Add(&(gGame->objectsInfo.*look.rows[i]));
        stageTextKeys.Add(String(look.textKey));
        stageImages.Add(NewAnimation(look.images[i]));
        stageDescriptors.Add(RoadSnowEditor::GetOrCreate(String(look.descriptors[i])));
    }
    for (const Effect& effect : look.growth) {
        if (effect.path != nullptr) {
            effects.Add(NewGrowthEffect(effect));
        }
    }
    warningEffect = NewGrowthEffect(look.warning);
    attentionSound = ResourceRef<SoundSample>(Resources::GetSound(String(look.attention)));
    growthSound = look.grown;
    stage = -1;
    growing = false;
    growProgress = 0.0f;
    // While hidden the obstacle already carries the row and text of stage 0, so code that reads
    // them has valid values before the first growth.
    actionInfo = stageRows.At(0);
    textKey = stageTextKeys.At(0);
    stageTimer = actionInfo->TimeUpdate;
    shownVariant = 1;
    hiddenVariant = 0;
    outlineIndex = 0;
    RefreshLevelWalkGrid();
}

void SuperRoadSnow::OnAdd(Handle screen)
{
    DynamicObstacle::OnAdd(screen);
    // The growth effects enter and leave the screen together with the obstacle; OnRemove is the
    // exact counterpart and has to cover the same list.
    for (const HandleOf<ParticlesObject>& effect : effects) {
        GameScreen::Add(screen, effect);
    }
}

void SuperRoadSnow::OnRemove(Handle screen)
{
    DynamicObstacle::OnRemove(screen);
    for (const HandleOf<ParticlesObject>& effect : effects) {
        GameScreen::Remove(screen, effect);
    }
}

void SuperRoadSnow::UpdateBounds()
{
    // The puddle keeps the bounds of its middle picture at every stage, because Draw scales w and
    // h itself. A hidden obstacle, at -1, is measured by picture 0, which also keeps the index in
    // range.
    const int32_t shown = puddleVariant ? 1 : stage >= 0 && stage < kStages ? stage : 0;
    FitToSprite(PlacedPosition(), stageImages.At(shown).Get());
}

void SuperRoadSnow::StartEffects()
{
    for (const HandleOf<ParticlesObject>& effect : effects) {
        effect->Start(0.0f);
    }
}

void SuperRoadSnow::StopEffects()
{
    for (const HandleOf<ParticlesObject>& effect : effects) {
        effect->Stop();
    }
}

void SuperRoadSnow::Update(float dt)
{
    DynamicObstacle::Update(dt);
    for (const HandleOf<ParticlesObject>& effect : effects) {
        effect->anchor = Centre();
    }
    // Without a job workProgress is -1; a queued one sits at 0 and so already stops both the
    // growth and the wait. The anchors are set above this return, so the effects stay centred
    // meanwhile.
    if (workProgress != -1.0f || !active) {
        return;
    }
    if (growing) {
        // Progress gains 1 per second, and the step ends one update after it is full: with a dt of
        // 0.4 it goes 0.4, 0.8, 1, and the fourth update calls GrowStage.
        if (growProgress < 1.0f) {
            growProgress = std::clamp(growProgress + dt, 0.0f, 1.0f);
            acceptsTouch = hoverHighlight = selectable = false;
            StartEffects();
        } else {
            GrowStage();
        }
    } else if (stage < stageImages.Count() - 1) {
        if (stageTimer > 0.0f) {
            stageTimer -= dt;
        } else {
            // Effects of the previous step are stopped here, before the growing branch starts them
            // for the new one from the next update on.
            StopEffects();
            growing = true;
            HideCostIcons();
            hoverHighlight = selectable = false;
        }
    }
}

void SuperRoadSnow::GrowStage()
{
    if (stage >= kStages - 1) {
        return;
    }
    growProgress = 0.0f;
    growing = false;
    ++stage;
    // The row is changed before the timer that reads it, and the descriptor before the worker
    // slots, which are counted from its enter points.
    actionInfo = stageRows.At(stage);
    textKey = stageTextKeys.At(stage);
    typeDescriptor = stageDescriptors.At(stage);
    stageTimer = actionInfo->TimeUpdate;
    // Area 0 belongs to the hidden state, so stages 0, 1 and 2 use areas 1, 2 and 3.
    outlineIndex = stage + 1;
    if (stage == kStages - 1) {
        // No further step follows, and a timer of 0 makes the tooltip's bar show full for a row
        // with a period.
        stageTimer = 0.0f;
    }
    // The stages can differ in their number of work points, so the old flags are dropped and each
    // point of the new stage starts out free.
    workerSlots.Clear();
    for (int32_t i = 0; i < typeDescriptor->EnterPoints.Count(); ++i) {
        workerSlots.Add(false);
    }
    hoverHighlight = selectable = true;
    UpdateBounds();
    RefreshLevelWalkGrid();
    PlayEffectSound(growthSound, {x, y});
}

float SuperRoadSnow::PuddleScale() const
{
    // Each stage adds 0.15, and full size is reached at stage 2. Growth from -1 runs from 0.55 to
    // 0.70, and stage 0 with progress back at 0 gives 0.70 too, so the size does not jump when
    // GrowStage changes both values.
    return 1.0f + static_cast<float>(stage - 2) * 0.15f + growProgress * 0.15f;
}

float SuperRoadSnow::WorkAlpha() const
{
    return workProgress >= 0.0f ? 1.0f - workProgress : 1.0f;
}

void SuperRoadSnow::Draw(Renderer* renderer)
{
    if (puddleVariant) {
        const float d = PuddleScale();
        const FloatPoint centre = Centre();
        const FloatRect rect{centre.x - w * d / 2.0f, centre.y - h * d / 2.0f, w * d, h * d};
        // Only the first growth fades the puddle in, by the square of the progress: 0.25 halfway.
        // Later steps change its size alone, and a running job fades it out.
        const float alpha = workProgress >= 0.0f ? 1.0f - workProgress
                            : stage == -1        ? GrowthSquared(growProgress)
                                                 : 1.0f;
        stageImages.At(1)->DrawStretched(renderer, rect, 0.0f, {0.5f, 0.5f},
                                         Color::White.WithAlpha(AlphaFactor(alpha)));
    } else {
        const FloatPoint at = PlacedPosition();
        if (stage >= 0 && stage < kStages) {
            stageImages.At(stage)->Draw(renderer, at,
                                        Color::White.WithAlpha(AlphaFactor(WorkAlpha())));
        }
        if (stage + 1 >= 0 && stage + 1 < kStages) {
            // The next stage's picture is laid over the current one with the fourth power of the
            // progress: 0.0625 halfway, 1 at the end. Between steps the progress is 0 and the
            // overlay invisible, and at the last stage there is no next picture to draw.
            const float fadeIn = GrowthSquared(GrowthSquared(growProgress));
            stageImages.At(stage + 1)->Draw(renderer, at, Color::White.WithAlpha(fadeIn));
        }
    }
    DynamicObstacle::Draw(renderer);
    for (const HandleOf<ParticlesObject>& effect : effects) {
        effect->DrawParticles(renderer);
    }
}

void SuperRoadSnow::DoAction()
{
    OrderClearing(stoneVariant ? "pick" : "action", stoneVariant);
}

void SuperRoadSnow::ChooseTooltipTitles(bool collect)
{
    const float period = actionInfo->TimeUpdate;
    // With a period of 20 and 5 seconds left the bar stands at 0.75. A row without a period gives
    // 0 instead of a division by zero, and the clamp catches a timer that its last step took below
    // 0.
    progressBar->SetValue(period == 0.0f ? 0.0f
                                         : std::clamp(1.0f - stageTimer / period, 0.0f, 1.0f));
    DynamicObstacle::ChooseTooltipTitles(collect);
}

String SuperRoadSnow::GrowStageImage() const
{
    // Images exist for stages 0 and 1, those that still have a growth step ahead; otherwise the
    // empty string is returned.
    if (stage < 0 || stage >= 2) {
        return String();
    }
    const char* variant = stoneVariant    ? "data\\images\\gui\\progress_bar\\stone_grow_"
                          : puddleVariant ? "data\\images\\gui\\progress_bar\\Puddle_grow_"
                                          : "data\\images\\gui\\progress_bar\\snow_grow_";
    return String(variant) + String::FromInt(stage);
}

void SuperRoadSnow::Activate()
{
    active = true;
    StopEffects();
    // The first step does not wait for stageTimer; GrowStage sets that timer anew when the step is
    // done.
    growing = true;
}

void SuperRoadSnow::OnWorkFinished(Handle step)
{
    workProgress = -1.0f;
    armed = active = false;
    roadObstacle = false;
    // The gain is booked while actionInfo is still the row of the stage that was cleared; after
    // the reset below it would be that of stage 0.
    BookGainAtSource(step, *actionInfo, Handle(ownIndex));
    stage = -1;
    actionInfo = stageRows.At(0);
    textKey = stageTextKeys.At(0);
    stageTimer = actionInfo->TimeUpdate;
    UpdateBounds();
    outlineIndex = hiddenVariant;
    RefreshLevelWalkGrid();
    // Left above 0, this would let Draw show the first picture, or the puddle, while the obstacle
    // is hidden.
    growProgress = 0.0f;
    countdown = 0.0f;
    coolDown = kCoolDown;
    PlayFinishSound();
}

} // namespace Game
