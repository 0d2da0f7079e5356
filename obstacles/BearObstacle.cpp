/*
 * A clickable road blocker that loops a sitting animation and fades out once the job on it is
 * done. Init picks the pictures and the kind of crew by variant; DoAction orders work whose three
 * callbacks lock the bear, report progress and finally clear present. Update reads present to
 * drive alpha and flags the object for removal when alpha reaches 0. currentImage refers to the
 * seat or the growl animation, and the switch between them comes only at the end of a cycle.
 */
#include "obstacles/BearObstacle.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/AlphaFactor.h"
#include "framework/render/Random.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <algorithm>
#include <iterator>

namespace Game {

namespace {

struct BearLook {
    int32_t variant;
    const char* seat;
    const char* growl;
};

// The polar bears (workers) below 10, the brown bears (druids) from 10 on.
constexpr int32_t kFirstBrownBear = 10;
constexpr BearLook kBearLooks[] = {
    {0, "data\\images\\PolarBear\\seat\\nw", "data\\images\\PolarBear\\growl\\nw"},
    {1, "data\\images\\PolarBear\\seat\\se", "data\\images\\PolarBear\\growl\\se"},
    {2, "data\\images\\PolarBear\\seat\\sw", "data\\images\\PolarBear\\growl\\sw"},
    {10, "data\\images\\Bear\\bear_30_seat", "data\\images\\Bear\\bear_30_growl"},
    {11, "data\\images\\Bear\\bear_60_seat", "data\\images\\Bear\\bear_60_growl"},
    {12, "data\\images\\Bear\\bear_120_seat", "data\\images\\Bear\\bear_120_growl"},
    {13, "data\\images\\Bear\\bear_150_seat", "data\\images\\Bear\\bear_150_growl"},
};

const BearLook* BearLookOf(int32_t variant)
{
    // The variant numbers have a gap, so the table is searched by value and not indexed: 10 finds
    // the fourth row, while 3 to 9 find none and give nullptr.
    const auto* found = std::find_if(std::begin(kBearLooks), std::end(kBearLooks),
                                     [&](const BearLook& look) { return look.variant == variant; });
    return found != std::end(kBearLooks) ? found : nullptr;
}

// The blocking area that no descriptor has: nothing blocked.
constexpr int32_t kBearGoneArea = 1;
// Out of step: 75 to 100 % of the frame time, 0 to 4 s into the loop.
constexpr float kBearSlowest = 0.75f;
constexpr float kBearLatestPhase = 4.0f;
// Alpha per second, in and out.
constexpr float kBearFadeSpeed = 3.0f;
// The growl's roar starts on this frame.
constexpr int32_t kRoarFrame = 14;

} // namespace

BearObstacle::BearObstacle(ObjectEditor* type)
{
    typeDescriptor = type;
    Init(type);
}

BearObstacle::~BearObstacle()
{
    growlImage.Release();
    seatImage.Release();
    currentImage.Release();
}

bool BearObstacle::HasVariant(int32_t variant)
{
    return BearLookOf(variant) != nullptr;
}

void BearObstacle::Init(ObjectEditor* type)
{
    actionInfo = &gGame->objectsInfo.Bear;
    textKey = String("bear info");
    if (const BearLook* look = BearLookOf(type->Variant)) {
        seatImage = NewAnimation(look->seat);
        growlImage = NewAnimation(look->growl);
        // Variant 2 gives false and 10 gives true; DoAction reads this to choose between a
        // worker's step and a druid's cast.
        usesDruids = look->variant >= kFirstBrownBear;
    }
    currentImage = seatImage;
    roadObstacle = acceptsTouch = hoverHighlight = selectable = true;
    growled = false;
    present = true;
    alpha = 1.0f;
    if (currentImage) {
        // The same animation is held by seatImage, so the pace set here belongs to the seat loop
        // and not to the growl. A frame time of 0.1 s becomes one between 0.075 and 0.1 s.
        Animation& seat = *currentImage;
        seat.frameTime = Random::Float(kBearSlowest * seat.frameTime, seat.frameTime);
        seat.playMode = Animation::PingPong;
        seat.elapsed += Random::Float(0.0f, kBearLatestPhase);
        seat.previousFrame = seat.frame;
        seat.UpdateFrame();
    }
    goalLink = LevelGoal(kDriveAwayBearGoal);
    goalBound = true;
}

void BearObstacle::OnRemove(Handle screen)
{
    MapObject::OnRemove(std::move(screen));
    // The links are rebuilt after the base class has handled the removal; with no current level
    // there is nothing to link.
    if (Level* level = Level::Current()) {
        level->LinkBuildPlaces();
    }
}

void BearObstacle::OnMouseEnter()
{
    EnterWhileRemoved();
}

void BearObstacle::OnMouseLeave()
{
    // growled goes along because ChooseNextCycle allows another growl only once it is false again.
    LeaveWhileRemoved(growled);
}

void BearObstacle::Update(float dt)
{
    // The clamp gives exactly 0 at the end of the fade, which the equality test for removal below
    // relies on: an alpha of 0.02 less a frame of 0.02 s is -0.04 and becomes 0.
    alpha = std::clamp(alpha + (present ? dt : -dt) * kBearFadeSpeed, 0.0f, 1.0f);
    MapObject::Update(dt);
    if (Animation* current = currentImage.Get()) {
        if (current->IsCycleDone()) {
            ChooseNextCycle();
        } else {
            // Tested before previousFrame catches up, so the step from 13 to 14 is seen in one
            // update; the next one finds 14 in both.
            if (currentImage == growlImage && current->frame == kRoarFrame &&
                current->previousFrame == kRoarFrame - 1) {
                if (const EngineRef<SoundSample> roar =
                        Resources::GetSound(String("animal_bear"))) {
                    roar->PlayAt({x, y}, false);
                }
            }
            current->previousFrame = current->frame;
            current->elapsed += dt;
            current->UpdateFrame();
        }
    }
    flaggedForRemoval = alpha == 0.0f && !present;
}

void BearObstacle::ChooseNextCycle()
{
    // growled stays true after the growl, so a pointer resting on the bear gets seat loops from
    // then on. Rewind runs in each case, and Update has already checked that currentImage is set.
    if (currentImage == growlImage) {
        currentImage = seatImage;
    } else if (isHovered && !growled) {
        currentImage = growlImage;
        growled = true;
    }
    currentImage->Rewind();
}

void BearObstacle::UpdateBounds()
{
    // Measured on the seat picture even during a growl, so the bounds do not change with the pose.
    FitToSprite(PlacedPosition(), seatImage.Get());
}

void BearObstacle::Draw(Renderer* renderer)
{
    if (!DrawsInHighlightPass(*renderer) || !currentImage || !currentImage->sprite) {
        return;
    }
    currentImage->Draw(renderer, {x, y}, Color::White.WithAlpha(AlphaFactor(alpha)));
}

void BearObstacle::DoAction()
{
    WorkStep drive;
    if (usesDruids) {
        drive.druidCast = true;
    } else {
        drive.action = String("action");
        drive.duration = actionInfo->TimeCost;
    }
    drive.carryApproach = true;
    drive.onStart = Delegate(ownIndex, &BearObstacle::OnWorkStarted);
    drive.onProgress = Delegate(ownIndex, &BearObstacle::OnWorkProgress);
    drive.onFinish = Delegate(ownIndex, &BearObstacle::OnDrivenOff);
    OrderStandardJob(*this, *actionInfo, drive);
}

void BearObstacle::OnWorkStarted(Handle)
{
    // Nothing in this class turns these on again after Init, so the bear stays locked while it
    // fades.
    hoverHighlight = selectable = false;
}

void BearObstacle::OnWorkProgress(Handle step)
{
    workProgress = StepFraction(step);
}

void BearObstacle::OnDrivenOff(Handle)
{
    workProgress = -1.0f;
    present = false;
    // The flag and the area change before the refresh, so that the grid is rebuilt with the road
    // open, while the picture is still fading.
    roadObstacle = false;
    outlineIndex = kBearGoneArea;
    RefreshLevelWalkGrid();
    AdvanceGoal(goalLink, Handle(ownIndex));
    goalLink.Release();
}

bool IsBearObstacle(const Handle& object)
{
    return ObjectAs<BearObstacle>(object) != nullptr;
}

} // namespace Game
