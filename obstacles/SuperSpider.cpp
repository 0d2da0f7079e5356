/*
 * Runs a spider that blocks a road, is driven away by a druid's cast and can come back after a
 * wait. Two flags hold its state: present while it sits there, appearing while it returns, and
 * neither while it is away and returnTimer runs down. OnWorkFinished leads from present to away,
 * Appear from away to appearing, and the end of the rearing in UpdateAppearing back to present.
 * The timer alone brings nothing back: Appear is called from outside, after the routes have been
 * tested. Throughout, a fade of 0 means fully visible and 1 invisible.
 */
#include "obstacles/SuperSpider.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "framework/render/AlphaFactor.h"
#include "framework/render/Random.h"
#include "framework/render/SpriteAnimation.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "obstacles/SpiderRelease.h"
#include "units/navigation/LevelMap.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <cmath>
#include <iterator>

namespace Game {

namespace {

struct SuperSpiderLook {
    const char* idle;
    const char* action;
    const char* dust;
};

constexpr SuperSpiderLook kSuperSpiderLooks[] = {
    {"data\\images\\spiders\\superspider\\idle\\sw",
     "data\\images\\spiders\\superspider\\action\\sw", "Objects\\superspider\\sw"},
    {"data\\images\\spiders\\superspider\\idle\\ne",
     "data\\images\\spiders\\superspider\\action\\ne", "Objects\\superspider\\ne"},
};

// The blocking area that no descriptor has: nothing blocked.
constexpr int32_t kSuperSpiderAwayArea = 1;
// Out of step: 75 to 100 % of the frame time, 0 to 4 s into the loop.
constexpr float kSuperSpiderSlowest = 0.75f;
constexpr float kSuperSpiderLatestPhase = 4.0f;
// The return wait's spread around the row's time.
constexpr float kSuperSpiderSoonest = 0.75f;
constexpr float kSuperSpiderLatest = 1.25f;

} // namespace

SuperSpider::SuperSpider(ObjectEditor* type)
{
    typeDescriptor = type;
    Init(type);
}

SuperSpider::~SuperSpider()
{
    dust.Release();
    currentImage.Release();
    actionImage.Release();
    idleImage.Release();
}

bool SuperSpider::HasVariant(int32_t variant)
{
    return variant >= 0 && variant < static_cast<int32_t>(std::size(kSuperSpiderLooks));
}

void SuperSpider::Init(ObjectEditor* type)
{
    actionInfo = &gGame->objectsInfo.SpiderObstacle;
    textKey = String("spider obstacle info");
    if (HasVariant(type->Variant)) {
        const SuperSpiderLook& look = kSuperSpiderLooks[type->Variant];
        idleImage = NewAnimation(look.idle);
        actionImage = NewAnimation(look.action);
        dust = HandleOf<ParticlesObject>(
            NewParticlesObject(String("data\\particles\\build_dust_small.pyro"),
                               GameObjectEditor::GetOrCreate(String(look.dust)), true));
    }
    currentImage = idleImage;
    roadObstacle = present = true;
    appearing = false;
    acceptsTouch = hoverHighlight = selectable = true;
    fade = 0.0f;
    returnTimer = actionInfo->TimeUpdate;
    if (idleImage) {
        Animation& idle = *idleImage;
        idle.frameTime = Random::Float(kSuperSpiderSlowest * idle.frameTime, idle.frameTime);
        // The random phase is turned into a frame at once, so neighbouring spiders differ from the
        // first picture drawn and not only after some time.
        idle.elapsed += Random::Float(0.0f, kSuperSpiderLatestPhase);
        idle.previousFrame = idle.frame;
        idle.UpdateFrame();
    }
    if (actionImage) {
        actionImage->playMode = Animation::PingPong;
    }
    usesDruids = true;
    outlineIndex = 0;
    RefreshLevelWalkGrid();
}

void SuperSpider::Unlink()
{
    MapObject::Unlink();
    // The dust can be gone from here on while the spider still exists, so the other methods test
    // it before use.
    dust.Release();
}

void SuperSpider::OnMouseEnter()
{
    EnterWhileRemoved();
}

void SuperSpider::OnMouseLeave()
{
    LeaveWhileRemoved(hoverReactionPlayed);
}

void SuperSpider::Update(float dt)
{
    if (dust) {
        dust->anchor = {x + w * 0.5f, y + h * 0.5f};
    }
    MapObject::Update(dt);
    if (!currentImage) {
        return;
    }
    if (present) {
        UpdatePresent(dt);
    } else if (appearing) {
        UpdateAppearing(dt);
    } else if (returnTimer > 0.0f) {
        returnTimer -= dt;
    }
}

void SuperSpider::UpdatePresent(float dt)
{
    Animation& current = *currentImage;
    // A cycle is always played to its end, so a hover during idling is answered only when the idle
    // loop is through. After a rearing the spider goes back to idling even if the pointer is still
    // there, and hoverReactionPlayed keeps it from rearing again.
    if (!current.IsCycleDone()) {
        current.previousFrame = current.frame;
        current.elapsed += dt;
        current.UpdateFrame();
        return;
    }
    if (currentImage == idleImage && isHovered && !hoverReactionPlayed) {
        currentImage = actionImage;
        PlaySpiderSound("spider_idle", {x, y});
        hoverReactionPlayed = true;
    } else if (currentImage == actionImage) {
        currentImage = idleImage;
    }
    // The local reference still names the picture that has just ended, so the rewind goes through
    // currentImage, which may have changed.
    currentImage->Rewind();
}

void SuperSpider::UpdateAppearing(float dt)
{
    Animation& current = *currentImage;
    if (current.IsCycleDone()) {
        hoverHighlight = selectable = present = true;
        appearing = false;
        currentImage = idleImage;
        currentImage->Rewind();
        if (dust) {
            dust->Stop();
        }
        // The steps below need not add up to exactly 1, so the remainder is cleared once the
        // rearing ends.
        fade = 0.0f;
        return;
    }
    current.previousFrame = current.frame;
    current.elapsed += dt;
    current.UpdateFrame();
    // The rearing plays there and back, hence twice the frames. With 10 frames of 0.05 s it lasts
    // about 1 s, and a dt of 0.02 takes 0.02 off the fade, so the spider is fully visible about
    // when the movement ends.
    const float cycle = static_cast<float>(2 * current.sprite->FrameCount()) * current.frameTime;
    fade -= dt / cycle;
}

float SuperSpider::DrawAlpha() const
{
    // The two curves differ on purpose of state: a returning spider at fade 0.5 has only 0.25 and
    // comes in slowly, while one under a cast still has 0.5 at fade 0.75 and vanishes mainly
    // towards the end.
    return AlphaFactor(appearing ? (1.0f - fade) * (1.0f - fade) : std::sqrt(1.0f - fade));
}

void SuperSpider::UpdateBounds()
{
    FitToSprite(PlacedPosition(), idleImage.Get());
}

void SuperSpider::Draw(Renderer* renderer)
{
    const bool away = !present && !appearing;
    // An absent spider is drawn only while its single pulse runs; otherwise the usual choice of
    // the highlight pass decides.
    const bool guarded = away ? !OnePulseRuns() : !DrawsInHighlightPass(*renderer);
    if (guarded || !currentImage) {
        return;
    }
    currentImage->Draw(renderer, {x, y}, Color::White.WithAlpha(DrawAlpha()));
}

void SuperSpider::DoAction()
{
    WorkStep cast;
    cast.druidCast = true;
    cast.workBonus = false;
    cast.onStart = Delegate(ownIndex, &SuperSpider::OnWorkStarted);
    cast.onProgress = Delegate(ownIndex, &SuperSpider::OnWorkProgress);
    cast.onFinish = Delegate(ownIndex, &SuperSpider::OnWorkFinished);
    OrderStandardJob(*this, *actionInfo, cast);
}

void SuperSpider::OnWorkStarted(Handle)
{
    // The flag present stays true during the cast, so the spider goes on with its animation while
    // it fades.
    acceptsTouch = hoverHighlight = selectable = false;
}

void SuperSpider::OnWorkProgress(Handle step)
{
    fade = workProgress = StepFraction(step);
}

void SuperSpider::OnWorkFinished(Handle)
{
    workProgress = -1.0f;
    fade = 0.0f;
    roadObstacle = present = false;
    returnTimer = RandomReturnTime();
    // Set before the refresh, so that the grid is rebuilt with the road open.
    outlineIndex = kSuperSpiderAwayArea;
    RefreshLevelWalkGrid();
}

void SuperSpider::Appear()
{
    if (present || appearing) {
        return;
    }
    roadObstacle = true;
    // A new wait is drawn already now. It does not run while the spider is here, and being above 0
    // it keeps ReleaseSuperSpiders from trying a spider that is back.
    returnTimer = RandomReturnTime();
    appearing = true;
    currentImage = actionImage;
    if (currentImage) {
        currentImage->Rewind();
    }
    if (dust) {
        dust->Start(0.0f);
    }
    fade = 1.0f;
    PlaySpiderSound("spider_idle", {x, y});
    outlineIndex = 0;
    RefreshLevelWalkGrid();
}

void SuperSpider::Dismiss()
{
    present = selectable = roadObstacle = false;
    // The walk grid is not refreshed here; DismissSuperSpiders does that once, after the last
    // spider has opened its cells.
    outlineIndex = kSuperSpiderAwayArea;
}

float SuperSpider::RandomReturnTime() const
{
    // For a row time of 40 s the wait lies between 30 and 50 s, so spiders driven away together do
    // not all become due at once.
    return Random::Float(kSuperSpiderSoonest, kSuperSpiderLatest) * actionInfo->TimeUpdate;
}

void DismissSuperSpiders(Level& level)
{
    for (const Handle& object : level.objects) {
        if (auto* spider = ObjectAs<SuperSpider>(object)) {
            spider->Dismiss();
        }
    }
    ObjectAs<LevelMap>(level.levelMap)->Refresh(true, false);
}

} // namespace Game
