/*
 * Picks a net's look from its food share: the idle look repeats until foodShare reaches 1, the
 * ready look plays once, and the full look repeats until the share is back at 0. Init has to run
 * first, since it loads the pictures that currentLook points to. Each Update lets FoodSource go
 * first, then either starts the next look or plays the current one, and last matches the loop
 * sound to the outcome. Draw and LooksFull read the same currentLook, so picture, sound and
 * gathering agree.
 */
#include "buildings/FishingNet.h"

#include "buildings/Ship.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "engine/sound/Sound.h"
#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/Random.h"

#include <algorithm>
#include <iterator>

namespace Game {

namespace {

struct NetLook {
    int32_t variant;
    const char* direction;
    bool mirrored;
    bool winter;
};

// A winter variant is the summer one plus 10, with the same direction and mirroring: 2 and 12 are
// both a mirrored "ne".
constexpr NetLook kNetLooks[] = {
    {0, "ne", false, false}, {1, "se", false, false}, {2, "ne", true, false},
    {3, "se", true, false},  {10, "ne", false, true}, {11, "se", false, true},
    {12, "ne", true, true},  {13, "se", true, true},
};
constexpr NetLook kOtherNetLook = {-1, "se", false, false};

// A variant outside the table, or the -1 that Init passes when there is no type, gets the
// unmirrored summer "se" look.
const NetLook& NetLookOf(int32_t variant)
{
    const auto* found = std::find_if(std::begin(kNetLooks), std::end(kNetLooks),
                                     [&](const NetLook& look) { return look.variant == variant; });
    return found != std::end(kNetLooks) ? *found : kOtherNetLook;
}

// The folder must end in a separator, because the direction is joined straight onto it.
HandleOf<Animation> NetPicture(const char* folder, const NetLook& look, const char* name)
{
    HandleOf<Animation> picture = New<Animation>();
    picture->Load(String(folder) + String(look.direction) + String("\\") + String(name),
                  look.mirrored);
    return picture;
}

// One step of a look's play, remembering the frame it left.
void AdvanceNetLook(Animation& look, float dt)
{
    look.previousFrame = look.frame;
    look.elapsed += dt;
    look.UpdateFrame();
}

} // namespace

FishingNet::FishingNet(Handle, ObjectEditor* type, GameObjectEditor* instance)
{
    Init(type, instance);
}

FishingNet::~FishingNet() = default;

void FishingNet::Init(ObjectEditor* type, GameObjectEditor* instance)
{
    const NetLook& look = NetLookOf(type != nullptr ? type->Variant : -1);
    const char* const water = "data\\images\\objects\\fishingnet\\";
    const char* const catchFolder = "data\\images\\objects\\FishingNet\\";
    winter = look.winter;
    platform = NetPicture(water, look, "platform");
    emptyImage = NetPicture(water, look, "idle");
    idleRings = NetPicture(water, look, "idle_rings");
    readyFish = NetPicture(catchFolder, look, winter ? "ready_fish_winter" : "ready_fish");
    full = NetPicture(catchFolder, look, "full");
    fullFish = NetPicture(catchFolder, look, winter ? "full_fish_winter" : "full_fish");
    fullRings = NetPicture(catchFolder, look, "full_rings");
    // The state tests compare handles, so currentLook must be one of the three look handles
    // itself, not another copy of the picture.
    currentLook = emptyImage;
    actionInfo = &gGame->objectsInfo.FishingNet;
    textKey = String("fishing net info");
    loopSound = ResourceRef<SoundSample>(Resources::GetSound(String("fish_angled_loop")));
    foodShare = 0.0f;
    justGathered = true;
    const float period = actionInfo->TimeUpdate;
    // With a TimeUpdate of 60 and no time from the placement, the first fill takes between 30 and
    // 90, so nets placed together fill at different moments.
    regrowthTimer = instance != nullptr && instance->DeltaRefreshTime > 0.0f
                        ? instance->DeltaRefreshTime
                        : Random::Float(0.5f * period, 1.5f * period);
}

void FishingNet::Update(float dt)
{
    FoodSource::Update(dt);
    if (currentLook->IsCycleDone()) {
        NextLook();
    } else {
        AdvanceLooks(dt);
    }
    KeepLoop();
}

void FishingNet::NextLook()
{
    if (currentLook == emptyImage) {
        if (foodShare >= 1.0f) {
            currentLook = readyFish;
            // The ready fish are drawn together with these two, so all three start from their
            // first frame.
            idleRings->Rewind();
            emptyImage->Rewind();
        }
    } else {
        // Both ready and full lead here, so the full look repeats; only AdvanceLooks leaves it,
        // once the food is gone.
        currentLook = full;
        fullFish->Rewind();
        fullRings->Rewind();
    }
    currentLook->Rewind();
}

void FishingNet::AdvanceLooks(float dt)
{
    AdvanceNetLook(*currentLook, dt);
    if (currentLook == emptyImage) {
        AdvanceNetLook(*idleRings, dt);
    } else if (currentLook == readyFish) {
        // Draw still shows the idle net and its rings over the fading fish, so they must keep
        // moving.
        AdvanceNetLook(*emptyImage, dt);
        AdvanceNetLook(*idleRings, dt);
    } else if (foodShare > 0.0f) {
        AdvanceNetLook(*fullFish, dt);
        AdvanceNetLook(*fullRings, dt);
    } else {
        // The catch ran out while the full look was showing: the net goes idle at once, without
        // waiting for the cycle to end.
        emptyImage->Rewind();
        idleRings->Rewind();
        currentLook = emptyImage;
    }
}

// An instance held in loopPlay means the loop is running, so it starts once per full spell and is
// released when stopped, ready for the next.
void FishingNet::KeepLoop()
{
    if (currentLook == full) {
        if (!loopPlay && loopSound) {
            loopPlay = loopSound->PlayAt({x, y}, true);
        }
    } else if (loopPlay) {
        sndStop(loopPlay->sound);
        loopPlay.Release();
    }
}

float FishingNet::ReadyFade() const
{
    const int32_t frames = readyFish->sprite ? readyFish->sprite->FrameCount() : 0;
    // A one-frame look has no share to fade by: it shows at once.
    if (frames <= 1) {
        return 1.0f;
    }
    // Dividing by frames - 1 makes the last frame opaque: of 11 frames, frame 5 gives 0.5 and
    // fades to 0.25, frame 10 gives 1.
    const float share = static_cast<float>(readyFish->frame) / static_cast<float>(frames - 1);
    return share * share;
}

void FishingNet::Draw(Renderer* renderer)
{
    const FloatPoint at = PlacedPoint(*this);
    if (currentLook == full) {
        fullFish->Draw(renderer, at, Color::White);
        DrawWater(renderer, *fullRings, at);
        full->Draw(renderer, at, Color::White);
        return;
    }
    if (currentLook == readyFish) {
        readyFish->Draw(renderer, at, Color::White.WithAlpha(ReadyFade()));
    }
    DrawWater(renderer, *idleRings, at);
    emptyImage->Draw(renderer, at, Color::White);
}

void FishingNet::DrawWater(Renderer* renderer, Animation& rings, const FloatPoint& at)
{
    if (!winter) {
        rings.Draw(renderer, at, Color::White);
        platform->Draw(renderer, at, Color::White);
    }
}

} // namespace Game
