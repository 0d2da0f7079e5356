/*
 * Plays one action of a unit in whichever of eight facings it currently has. Load fills the slots
 * from five sprite sets, Advance chooses the facing and moves time on, and Draw and IsAtFrame then
 * look at the facing chosen last. Only that facing's animation is advanced; the others catch up
 * from sharedTime when they are turned to.
 */
#include "objects/OrientedAnimation.h"

#include "framework/core/New.h"
#include "framework/core/ProgramError.h"
#include "framework/media/Resources.h"
#include "objects/Animation.h"

#include <array>

namespace Game {

namespace {

// The five stored facings, by slot.
constexpr std::array<const char*, 5> kStored = {"n", "ne", "e", "se", "s"};
// Slots 5, 6 and 7 mirror slots 3, 2 and 1.
constexpr std::array<int32_t, 3> kMirrorOf = {3, 2, 1};

} // namespace

OrientedAnimation::OrientedAnimation()
{
    Clear();
}

void OrientedAnimation::Clear()
{
    directions.Resize(kDirections);
    sharedTime = 0.0f;
    // Facing 4 is south, the one drawn until Advance names another.
    currentDirection = 4;
}

void OrientedAnimation::Load(const String& name)
{
    Clear();
    String base = name;
    // The emptiness test comes first, since an empty name has no last character to look at. "a"
    // and "a\" both lead to "a\ne".
    if (base.IsEmpty() || base.Chars()[base.Length() - 1] != '\\') {
        base = base + String("\\");
    }
    std::array<EngineRef<SpriteAnimation>, kStored.size()> sprites;
    bool any = false;
    for (size_t i = 0; i < kStored.size(); ++i) {
        sprites[i] = Resources::GetSpriteAnimation(base + String(kStored[i]));
        any = any || !sprites[i].IsNull();
    }
    // One facing found is enough. The throw comes before any slot is filled.
    if (!any) {
        const String text = String("Не найдена ориентированная анимация \"") + name + String("\"");
        throw ProgramError(text.Chars());
    }
    for (size_t i = 0; i < kStored.size(); ++i) {
        // A missing facing also gets an Animation, holding a null sprite.
        directions.At(static_cast<int32_t>(i)) = New<Animation>(sprites[i], false, false);
    }
    // i = 0 fills slot 5 from "se", i = 1 slot 6 from "e" and i = 2 slot 7 from "ne". The sprites
    // are shared with the east side, but each slot has its own Animation and so its own frame.
    for (size_t i = 0; i < kMirrorOf.size(); ++i) {
        directions.At(static_cast<int32_t>(kStored.size() + i)) =
            New<Animation>(sprites[size_t(kMirrorOf[i])], true, false);
    }
}

Animation* OrientedAnimation::Slot(int32_t direction) const
{
    return HandleOf<Animation>(directions.At(direction)).Get();
}

// Rewinding the slots alone would not last, as Advance overwrites elapsed from sharedTime. The
// facing is kept.
void OrientedAnimation::Reset()
{
    for (int32_t i = 0; i < kDirections; ++i) {
        if (Animation* animation = Slot(i)) {
            animation->Rewind();
        }
    }
    sharedTime = 0.0f;
}

void OrientedAnimation::SetFrameTime(float seconds)
{
    for (int32_t i = 0; i < kDirections; ++i) {
        if (Animation* animation = Slot(i)) {
            animation->frameTime = seconds;
        }
    }
}

// True for a single advance: going from frame 3 to 4 answers for 4, and the next advance that
// stays on 4 does not. A step that jumps from 3 to 5 never answers for 4.
bool OrientedAnimation::IsAtFrame(int32_t k) const
{
    const Animation* current = Slot(currentDirection);
    return current != nullptr && current->frame == k && current->previousFrame != k;
}

void OrientedAnimation::Advance(int32_t direction, float dt)
{
    // Slot rejects a facing outside 0 to 7 before currentDirection changes, so the last valid one
    // is kept. With sharedTime 0.5 and dt 0.1, the animation starts from 0.5 whatever it held
    // before, and both clocks reach 0.6.
    Animation* animation = Slot(direction);
    currentDirection = direction;
    // An empty slot still keeps the clock, so a later turn continues in phase.
    if (animation != nullptr) {
        animation->elapsed = sharedTime;
    }
    sharedTime += dt;
    if (animation != nullptr) {
        animation->previousFrame = animation->frame;
        animation->elapsed += dt;
        animation->UpdateFrame();
    }
}

void OrientedAnimation::Draw(Renderer* renderer, const FloatPoint& position, const Handle&) const
{
    if (Animation* animation = Slot(currentDirection)) {
        animation->Draw(renderer, position, Color::White);
    }
}

HandleOf<OrientedAnimation> NewOrientedAnimation()
{
    return New<OrientedAnimation>();
}

} // namespace Game
