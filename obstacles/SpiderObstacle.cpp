/*
 * Runs a spider that blocks a road until a druid's cast drives it away. Init loads an idle and an
 * action animation, and currentImage points at whichever is playing; Update advances it and picks
 * the next one when a cycle ends. The cast's callbacks first make the spider untouchable, then
 * fade it through progress, and finally open the road and advance the goal. Blocking depends on
 * roadObstacle and outlineIndex, so the walk grid is refreshed after each change to them.
 */
#include "obstacles/SpiderObstacle.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/AlphaFactor.h"
#include "framework/render/Random.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/WorkOrder.h"

#include <cmath>
#include <iterator>

namespace Game {

namespace {

struct SpiderLook {
    const char* idle;
    const char* action;
};

constexpr SpiderLook kSpiderLooks[] = {
    {"data\\images\\spiders\\spider\\idle\\sw", "data\\images\\spiders\\spider\\action\\sw"},
    {"data\\images\\spiders\\spider\\idle\\ne", "data\\images\\spiders\\spider\\action\\ne"},
};

// The blocking area that no descriptor has: nothing blocked.
constexpr int32_t kSpiderGoneArea = 1;
// Out of step: 75 to 100 % of the frame time, 0 to 4 s into the loop.
constexpr float kSpiderSlowest = 0.75f;
constexpr float kSpiderLatestPhase = 4.0f;

} // namespace

SpiderObstacle::SpiderObstacle(ObjectEditor* type)
{
    typeDescriptor = type;
    Init(type);
}

SpiderObstacle::~SpiderObstacle()
{
    currentImage.Release();
    actionImage.Release();
    idleImage.Release();
}

bool SpiderObstacle::HasVariant(int32_t variant)
{
    return variant >= 0 && variant < static_cast<int32_t>(std::size(kSpiderLooks));
}

void SpiderObstacle::Init(ObjectEditor* type)
{
    actionInfo = &gGame->objectsInfo.SpiderObstacle;
    textKey = String("spider obstacle info");
    const int32_t variant = type->Variant;
    if (HasVariant(variant)) {
        idleImage = NewAnimation(kSpiderLooks[variant].idle);
        actionImage = NewAnimation(kSpiderLooks[variant].action);
    }
    currentImage = idleImage;
    roadObstacle = acceptsTouch = hoverHighlight = selectable = shown = true;
    fade = 1.0f;
    progress = 0.0f;
    if (idleImage) {
        Animation& idle = *idleImage;
        // Gives each spider its own speed, so several side by side do not move in unison: a frame
        // time of 0.1 becomes 0.075 to 0.1.
        idle.frameTime = Random::Float(kSpiderSlowest * idle.frameTime, idle.frameTime);
        idle.elapsed += Random::Float(0.0f, kSpiderLatestPhase);
        idle.previousFrame = idle.frame;
        idle.UpdateFrame();
    }
    if (actionImage) {
        actionImage->playMode = Animation::PingPong;
    }
    hoverReactionPlayed = false;
    goalLink = LevelGoal(kDriveAwaySpiderGoal);
    goalBound = true;
    usesDruids = true;
    outlineIndex = 0;
    // Comes last, once the fields that make the spider block the road are set.
    RefreshLevelWalkGrid();
}

void SpiderObstacle::OnMouseEnter()
{
    EnterWhileRemoved();
}

void SpiderObstacle::OnMouseLeave()
{
    LeaveWhileRemoved(hoverReactionPlayed);
}

void SpiderObstacle::Update(float dt)
{
    RoadObstacle::Update(dt);
    Animation* current = currentImage.Get();
    if (current == nullptr) {
        return;
    }
    // The picture changes only at the end of a cycle, so a spider hovered in mid-loop finishes its
    // idle cycle before reacting.
    if (current->AdvanceUnlessCycleDone(dt)) {
        ChooseNextCycle();
    }
}

// After the action the idle loop always follows. After an idle cycle the action plays if the
// spider is hovered and has not reacted yet; otherwise idle repeats.
void SpiderObstacle::ChooseNextCycle()
{
    if (currentImage == actionImage) {
        currentImage = idleImage;
    } else if (isHovered && !hoverReactionPlayed && actionImage) {
        currentImage = actionImage;
        if (const EngineRef<SoundSample> sound = Resources::GetSound(String("spider_idle"))) {
            sound->PlayAt({x, y}, false);
        }
        hoverReactionPlayed = true;
    }
    // Needed in every case, also when the same animation goes on, since its cycle is done.
    currentImage->Rewind();
}

void SpiderObstacle::UpdateBounds()
{
    // Measured on the idle picture even while the action plays, so the bounds do not jump between
    // animations.
    FitToSprite(PlacedPosition(), idleImage.Get());
}

void SpiderObstacle::Draw(Renderer* renderer)
{
    if (!DrawsInHighlightPass(*renderer) || !currentImage) {
        return;
    }
    // The root keeps the spider visible for longer: at progress 0.75 it is still at half alpha.
    const Color colour = Color::White.WithAlpha(AlphaFactor(std::sqrt(1.0f - progress)));
    currentImage->Draw(renderer, {x, y}, colour);
}

void SpiderObstacle::DoAction()
{
    WorkStep cast;
    cast.druidCast = true;
    cast.workBonus = false;
    cast.onStart = Delegate(ownIndex, &SpiderObstacle::OnWorkStarted);
    cast.onProgress = Delegate(ownIndex, &RoadObstacle::OnWorkProgress);
    cast.onFinish = Delegate(ownIndex, &SpiderObstacle::OnWorkFinished);
    OrderStandardJob(*this, *actionInfo, cast);
}

void SpiderObstacle::OnWorkStarted(Handle)
{
    acceptsTouch = hoverHighlight = selectable = false;
}

void SpiderObstacle::OnWorkFinished(Handle)
{
    workProgress = -1.0f;
    progress = 1.0f;
    shown = false;
    roadObstacle = false;
    // Both blocking fields must change before the refresh below, or the grid would still count the
    // spider as in the way.
    outlineIndex = kSpiderGoneArea;
    RefreshLevelWalkGrid();
    AdvanceGoal(goalLink, Handle(ownIndex));
    // Released only after the goal has been advanced through it.
    goalLink.Release();
}

} // namespace Game
