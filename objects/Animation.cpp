/*
 * Turns an elapsed time into a frame of a sprite and draws it. UpdateFrame does the conversion
 * from elapsed, frameTime, playMode and cycleLimit, and both draw methods call it first, so an
 * owner need only add to elapsed. AdvanceUnlessCycleDone also records the previous frame, which
 * IsCycleDone compares with the current one to notice a wrap.
 */
#include "objects/Animation.h"

#include "framework/core/New.h"
#include "framework/core/ProgramError.h"
#include "framework/media/Resources.h"

#include <algorithm>
#include <limits>

namespace Game {

namespace {

// Frames played so far; elapsed times past the int range stay on its last value.
int32_t FramesPlayed(float elapsed, float frameTime)
{
    // A frame time of zero or less holds the first position and avoids the division.
    if (frameTime <= 0.0f || elapsed <= 0.0f) {
        return 0;
    }
    const double played = static_cast<double>(elapsed / frameTime);
    // Capped before the cast, because converting a value outside the int range is undefined.
    return static_cast<int32_t>(std::min(played, double{std::numeric_limits<int32_t>::max()}));
}

// The frame of position r of a cycle of period p for n frames.
int32_t FrameOf(int32_t mode, int32_t r, int32_t p, int32_t n)
{
    // With 4 frames, ping-pong has period 6 and gives 0, 1, 2, 3, 2, 1; the reversed one gives 1,
    // 2, 3, 2, 1, 0.
    switch (mode) {
    case Animation::Forward:
        return r;
    case Animation::Reverse:
        return p - r - 1;
    case Animation::PingPong:
        return r >= n ? 2 * n - r - 2 : r;
    default: {
        const int32_t c = p - r - 1;
        return c >= n ? 2 * n - c - 2 : c;
    }
    }
}

} // namespace

Animation::Animation(const EngineRef<SpriteAnimation>& sprite, bool flipX, bool flipY)
    : sprite(sprite), mirrorX(flipX), mirrorY(flipY)
{
}

Animation::Animation(MetadataNative::Animation* record) : descriptor(record)
{
    RefreshFromDescriptor();
    ResetPlay();
}

void Animation::Load(const String& path, bool mirror)
{
    // Without the record, Offset falls back to zero.
    descriptor = nullptr;
    sprite = Resources::GetSpriteAnimation(path);
    if (!sprite) {
        const String text = String("Не найдена анимация \"") + path + String("\"");
        throw ProgramError(text.Chars());
    }
    mirrorX = mirror;
    mirrorY = false;
    // Resets the play settings as well, so mode, frame time and cycle limit have to be set after
    // Load.
    ResetPlay();
}

void Animation::ResetPlay()
{
    elapsed = 0.0f;
    frameTime = 0.1f;
    previousFrame = 0;
    frame = 0;
    cycles = 0;
    cycleLimit = -1;
    playMode = 0;
}

void Animation::RefreshFromDescriptor()
{
    if (seenRevision == descriptor->Revision) {
        return;
    }
    sprite = Resources::GetSpriteAnimation(descriptor->Path);
    seenRevision = descriptor->Revision;
}

void Animation::UpdateFrame()
{
    // A sprite without frames counts as none.
    const int32_t n = sprite ? sprite->FrameCount() : 0;
    if (n == 0) {
        return;
    }
    // A single frame must play forward: ping-pong would give it period 0, and the division below
    // would fail.
    const int32_t mode = n <= 1 ? Forward : (playMode == 0 ? Forward : playMode);
    const int32_t period = (mode == PingPong || mode == ReversePingPong) ? 2 * n - 2 : n;
    int64_t played = FramesPlayed(elapsed, frameTime);
    // Stops on the last position of the last cycle: 4 forward frames with a limit of 2 stay at 7,
    // which is frame 3 with cycles at 1. The product is 64-bit so that a large limit cannot
    // overflow.
    if (cycleLimit >= 1 && played >= int64_t{cycleLimit} * period) {
        played = int64_t{cycleLimit} * period - 1;
    }
    // The limit only lowers the count, which stays a 32-bit one: divided as
    // such, which costs a fraction of the 64-bit division in every step.
    const auto i = static_cast<int32_t>(played);
    cycles = i / period;
    const int32_t r = i % period;
    if (mode >= Forward && mode <= ReversePingPong) {
        frame = FrameOf(mode, r, period, n);
    }
}

bool Animation::IsCycleDone() const
{
    if (!sprite) {
        return false;
    }
    const int32_t n = sprite->FrameCount();
    // Compares neighbouring frames only, so an advance that skips one can miss the wrap. A
    // one-frame sprite played forward or in reverse counts as done from the start.
    switch (playMode) {
    case Reverse:
        return frame == n - 1 && previousFrame == 0;
    case PingPong:
        return frame == 0 && previousFrame == 1;
    case ReversePingPong:
        return frame == 1 && previousFrame == 0;
    default:
        return frame == 0 && previousFrame == n - 1;
    }
}

bool Animation::AdvanceUnlessCycleDone(float dt)
{
    // Once done, nothing moves any more, so it keeps returning true until the frames are changed,
    // for instance by Rewind.
    if (IsCycleDone()) {
        return true;
    }
    previousFrame = frame;
    elapsed += dt;
    UpdateFrame();
    return false;
}

void Animation::Rewind()
{
    // Unlike ResetPlay, this keeps the mode, frame time and cycle limit.
    elapsed = 0.0f;
    frame = 0;
    previousFrame = 0;
    cycles = 0;
}

float Animation::GetWidth() const
{
    return sprite->bounds.width;
}

float Animation::GetHeight() const
{
    return sprite->bounds.height;
}

FloatPoint Animation::Offset() const
{
    if (descriptor == nullptr) {
        return {};
    }
    return {static_cast<float>(descriptor->Offset.x), static_cast<float>(descriptor->Offset.y)};
}

void Animation::Draw(Renderer* renderer, const FloatPoint& position, const Color& colour)
{
    if (!sprite) {
        return;
    }
    UpdateFrame();
    const FloatPoint offset = Offset();
    sprite->Draw(*renderer, frame, {position.x + offset.x, position.y + offset.y}, mirrorX, mirrorY,
                 colour);
}

void Animation::DrawStretched(Renderer* renderer, const FloatRect& rect, float angle,
                              const FloatPoint& pivot, const Color& colour)
{
    if (!sprite) {
        return;
    }
    UpdateFrame();
    // The offset moves the rectangle before it is turned, without changing its size.
    const FloatPoint offset = Offset();
    sprite->DrawTransformed(*renderer, frame,
                            {rect.x + offset.x, rect.y + offset.y, rect.width, rect.height},
                            mirrorX, mirrorY, angle, pivot, colour);
}

HandleOf<Animation> NewAnimation(const String& path)
{
    HandleOf<Animation> animation = New<Animation>();
    animation->Load(path, false);
    return animation;
}

HandleOf<Animation> NewAnimation(const char* path)
{
    return NewAnimation(String(path));
}

HandleOf<Animation> NewLizardWalkAnimation(bool mirror)
{
    HandleOf<Animation> animation = New<Animation>();
    animation->Load(String("Data\\Images\\objects\\decorations\\lizzard\\walk\\w"), mirror);
    return animation;
}

} // namespace Game
