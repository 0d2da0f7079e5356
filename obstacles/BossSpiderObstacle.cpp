/*
 * A flying blocker driven by a small state machine: hanging, descending, landed, rising. The flags
 * armed and leaving give the direction, height the position, and currentImage the stage, since
 * Update picks its step by comparing that handle with the pose images. Arm starts the landing
 * attempts, a passed attempt starts the descent, and TouchDown ends it; the finished cast calls
 * Exile, which runs the same poses backwards. While she is down and no cast is in progress, the
 * spiders gathered in the shared array are released.
 */
#include "obstacles/BossSpiderObstacle.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/Random.h"
#include "framework/render/SpriteAnimation.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "obstacles/SpiderRelease.h"
#include "units/navigation/LevelMap.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <cmath>
#include <numbers>
#include <string>

namespace Game {

namespace {

// The blocking area that no descriptor has: nothing blocked.
constexpr int32_t kQueenOpenArea = 1;
// Seconds of the descent and of the rise.
constexpr float kQueenTravelTime = 3.0f;
// A failed landing waits this long and up to a second more.
constexpr float kQueenRetryDelay = 2.0f;

// The facing of each variant and whether it is mirrored.
bool QueenLookOf(int32_t variant, const char*& facing, bool& mirrored)
{
    switch (variant) {
    case 0:
    case 10:
        facing = "nw";
        break;
    case 1:
    case 11:
        facing = "sw";
        break;
    default:
        return false;
    }
    // Variant 11 gives "sw" mirrored and 1 the same facing unmirrored. An unknown variant has
    // already returned, with both outputs untouched.
    mirrored = variant >= 10;
    return true;
}

HandleOf<Animation> LoadQueenPose(const char* pose, const char* facing, bool mirrored)
{
    // Pose and facing are folder levels: "idle" with "nw" gives data\images\spider_boss\idle\nw.
    const std::string path = std::string("data\\images\\spider_boss\\") + pose + "\\" + facing;
    HandleOf<Animation> image = New<Animation>();
    image->Load(String(path.c_str()), mirrored);
    return image;
}

} // namespace

BossSpiderObstacle::BossSpiderObstacle(ObjectEditor* type)
{
    typeDescriptor = type;
    Init(type);
}

BossSpiderObstacle::~BossSpiderObstacle()
{
    spiders.Clear();
    actionImage.Release();
    idleImage.Release();
    landingImage.Release();
    descendImage.Release();
    currentImage.Release();
}

bool BossSpiderObstacle::HasVariant(int32_t variant)
{
    const char* facing = nullptr;
    bool mirrored = false;
    return QueenLookOf(variant, facing, mirrored);
}

void BossSpiderObstacle::Init(ObjectEditor* type)
{
    actionInfo = &gGame->objectsInfo.BossSpider;
    textKey = String("boss spider info");
    usesDruids = true;
    const char* facing = nullptr;
    bool mirrored = false;
    if (QueenLookOf(type->Variant, facing, mirrored)) {
        descendImage = LoadQueenPose("descend", facing, mirrored);
        landingImage = LoadQueenPose("landing", facing, mirrored);
        idleImage = LoadQueenPose("idle", facing, mirrored);
        actionImage = LoadQueenPose("action", facing, mirrored);
    }
    currentImage = idleImage;
    height = 1.0f;
    armed = leaving = selectable = false;
    // The area is set before the refresh, so that the grid is rebuilt with nothing blocked by her.
    outlineIndex = kQueenOpenArea;
    RefreshLevelWalkGrid();
    retryTimer = 0.0f;
    armedOnce = false;
}

void BossSpiderObstacle::Unlink()
{
    MapObject::Unlink();
    spiders.Clear();
}

bool BossSpiderObstacle::Arm()
{
    // armed ends at the touch-down and leaving at full height; armedOnce outlasts both and refuses
    // a second arming.
    if (armed || leaving || armedOnce) {
        return false;
    }
    armed = armedOnce = true;
    return true;
}

void BossSpiderObstacle::TryLand()
{
    // Held changes nothing, so the next update asks again. Passed switches to the descent pose,
    // which stops further attempts and lets the height change. Failed puts the open area back,
    // refreshes the map and sets a wait of 2 to 3 s.
    switch (CheckSpiderLanding(*this)) {
    case RouteVerdict::Held:
        return;
    case RouteVerdict::Passed:
        currentImage = descendImage;
        roadObstacle = true;
        return;
    case RouteVerdict::Failed:
        outlineIndex = kQueenOpenArea;
        retryTimer = kQueenRetryDelay + Random::Float(0.0f, 1.0f);
        ObjectAs<LevelMap>(Level::Current()->levelMap)->Refresh(true, true);
        return;
    }
}

void BossSpiderObstacle::Update(float dt)
{
    // The order lets one update carry a change of stage through: a passed attempt already lowers
    // her in this frame, and a touch-down reaches the landing check below.
    UpdateLandingAttempts(dt);
    if (currentImage && currentImage == descendImage) {
        UpdateHeight(dt);
    }
    if (currentImage && currentImage == landingImage) {
        UpdateLandingImage();
    }
    if (currentImage) {
        Animation& current = *currentImage;
        current.previousFrame = current.frame;
        current.elapsed += dt;
        current.UpdateFrame();
    }
    CollectSuperSpiders(*this, spiders);
    MapObject::Update(dt);
    // A height of exactly 0 means landed, and a negative workProgress means that no cast is under
    // way; a cast in progress holds the release back.
    if (!armed && !leaving && height == 0.0f && workProgress < 0.0f) {
        ReleaseSuperSpiders(spiders);
    }
    // Her map-object upkeep runs twice a frame, so her pulses run at double speed.
    MapObject::Update(dt);
}

// Once an attempt has passed she descends and tries no more.
void BossSpiderObstacle::UpdateLandingAttempts(float dt)
{
    if (!armed || currentImage == descendImage) {
        return;
    }
    // The timer starts at 0, so the first attempt comes with the first update after the arming.
    if (retryTimer <= 0.0f) {
        TryLand();
    } else {
        retryTimer -= dt;
    }
}

void BossSpiderObstacle::UpdateHeight(float dt)
{
    if (armed) {
        // A frame of 0.03 s takes 0.01 off the height. The step below 0 ends the descent, and
        // TouchDown sets the height to exactly 0, as the release of the spiders and Lift compare
        // it for equality.
        height -= dt / kQueenTravelTime;
        if (height < 0.0f) {
            TouchDown();
        }
    } else if (leaving) {
        height += dt / kQueenTravelTime;
        if (height > 1.0f) {
            height = 1.0f;
            leaving = false;
        }
    }
}

void BossSpiderObstacle::TouchDown()
{
    height = 0.0f;
    armed = false;
    selectable = true;
    landingImage->playMode = Animation::Forward;
    Show(landingImage);
    PlaySpiderSound("spider_queen_income", {x, y});
}

void BossSpiderObstacle::UpdateLandingImage()
{
    // The last frame ends the landing and frame 0 ends the lift-off. Without a sprite last is 0,
    // so frame 0 passes on to the idle pose at once.
    const int32_t last = landingImage->sprite ? landingImage->sprite->FrameCount() - 1 : 0;
    if (leaving) {
        if (landingImage->frame == 0) {
            Show(descendImage);
        }
    } else if (landingImage->frame == last) {
        Show(idleImage);
    }
}

void BossSpiderObstacle::Show(const HandleOf<Animation>& image)
{
    currentImage = image;
    currentImage->Rewind();
}

void BossSpiderObstacle::UpdateBounds()
{
    // The idle picture serves for all poses, and the lift is left out: her bounds stay at her
    // place on the ground while she hangs above it.
    FitToSprite(PlacedPosition(), idleImage.Get());
}

float BossSpiderObstacle::Lift() const
{
    if (height == 1.0f || height == 0.0f) {
        return height;
    }
    // The sine eases the motion near the top: at half height she is drawn at about 0.71 of her
    // range.
    return std::sin(height * std::numbers::pi_v<float> * 0.5f);
}

void BossSpiderObstacle::Draw(Renderer* renderer)
{
    if (!currentImage) {
        return;
    }
    // Without an instance descriptor the range is 0 and she is drawn at her place whatever the
    // height.
    const float range = instanceDescriptor != nullptr ? instanceDescriptor->Range : 0.0f;
    const FloatPoint place = PlacedPosition();
    currentImage->Draw(renderer, {place.x, place.y - Lift() * range}, Color::White);
}

void BossSpiderObstacle::DoAction()
{
    WorkStep cast;
    cast.druidCast = true;
    cast.workBonus = false;
    cast.onProgress = Delegate(ownIndex, &BossSpiderObstacle::OnWorkProgress);
    cast.onFinish = Delegate(ownIndex, &BossSpiderObstacle::OnWorkFinished);
    OrderStandardJob(*this, *actionInfo, cast);
}

void BossSpiderObstacle::OnWorkProgress(Handle step)
{
    const auto* task = ObjectAs<Task>(step);
    // The test for a positive duration keeps the division valid; otherwise the old progress
    // stands. One second of four gives 0.25.
    if (task != nullptr && task->duration > 0.0f) {
        workProgress = task->elapsed / task->duration;
    }
}

void BossSpiderObstacle::Exile()
{
    if (armed || leaving) {
        return;
    }
    leaving = true;
    currentImage = landingImage;
    if (currentImage && currentImage->sprite) {
        currentImage->playMode = Animation::Reverse;
        // The reverse play begins on the last frame, 11 of 12 for example; UpdateLandingImage
        // waits for frame 0 before the rise begins.
        currentImage->frame = currentImage->sprite->FrameCount() - 1;
    }
    selectable = false;
    outlineIndex = kQueenOpenArea;
    RefreshLevelWalkGrid();
}

void BossSpiderObstacle::OnWorkFinished(Handle)
{
    workProgress = -1.0f;
    Exile();
    roadObstacle = false;
    PlaySpiderSound("spider_queen_exile", {x, y});
}

} // namespace Game
