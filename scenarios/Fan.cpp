/*
 * Plays a spectator's animations one full cycle at a time. Init loads the idle and cheer sets of a
 * variant; Update runs the current animation and asks NextCycle what follows when a cycle ends.
 * Cheer and Calm never switch the picture themselves: they only set cheerAnimation and repeats,
 * which NextCycle uses up. The random helpers here also serve the fan manager.
 */
#include "scenarios/Fan.h"

#include "descriptors/ObjectEditor.h"
#include "framework/core/New.h"
#include "framework/render/Random.h"
#include "objects/Animation.h"

#include <array>

namespace Game {

namespace {

struct FanLook {
    int32_t variant;
    const char* idle;
    std::array<const char*, 2> cheers;
    bool mirrored;
};

constexpr const char* kKelvorIdle = "Data\\Images\\kelvor\\idle";
constexpr std::array<const char*, 2> kKelvorCheers = {"Data\\Images\\kelvor\\happy1",
                                                      "Data\\Images\\kelvor\\happy2"};
constexpr const char* kIndianIdle = "Data\\Images\\northen_indians\\stand\\sw";
constexpr std::array<const char*, 2> kIndianCheers = {
    "Data\\Images\\northen_indians\\sound_fun\\sw", "Data\\Images\\northen_indians\\jump_fun\\sw"};

// Each pair of variants shares its pictures, the odd one mirrored to face the other way. A variant
// not listed here has no fan.
constexpr std::array<FanLook, 4> kFanLooks = {{
    {0, kKelvorIdle, kKelvorCheers, false},
    {1, kKelvorIdle, kKelvorCheers, true},
    {10, kIndianIdle, kIndianCheers, false},
    {11, kIndianIdle, kIndianCheers, true},
}};

const FanLook* LookOf(int32_t variant)
{
    for (const FanLook& look : kFanLooks) {
        if (look.variant == variant) {
            return &look;
        }
    }
    return nullptr;
}

HandleOf<Animation> FanAnimation(const char* path, bool mirrored)
{
    HandleOf<Animation> animation = New<Animation>();
    animation->Load(String(path), mirrored);
    return animation;
}

// Cheers hold their animation 3 or 4 more cycles.
constexpr int32_t kFewestRepeats = 3;

} // namespace

uint32_t MixedDraw()
{
    const uint32_t state = Random::Step();
    // Folds the high bits into the low ones, which the modulo and the bit test below depend on.
    // State 0x18000 shifted gives 3, so the result is 0x18003.
    return state ^ (state >> 15);
}

int32_t DrawIndex(int32_t count)
{
    return count <= 1 ? 0 : static_cast<int32_t>(MixedDraw() % static_cast<uint32_t>(count));
}

bool Fan::HasVariant(int32_t variant)
{
    return LookOf(variant) != nullptr;
}

Fan::Fan(int32_t variant)
{
    Init(variant);
}

Fan::~Fan()
{
    Fan::Unlink();
}

void Fan::Init(int32_t variant)
{
    if (const FanLook* look = LookOf(variant)) {
        idleAnimations.Add(FanAnimation(look->idle, look->mirrored));
        for (const char* cheer : look->cheers) {
            cheerAnimations.Add(FanAnimation(cheer, look->mirrored));
        }
        currentAnimation = idleAnimations.At(Random::Int(0, idleAnimations.Count() - 1));
    }
    cheerAnimation.Release();
    repeats = 0;
}

void Fan::Unlink()
{
    currentAnimation.Release();
    cheerAnimation.Release();
    idleAnimations.Clear();
    cheerAnimations.Clear();
}

void Fan::Update(float dt)
{
    Animation* current = currentAnimation.Get();
    if (current == nullptr) {
        return;
    }
    if (current->AdvanceUnlessCycleDone(dt)) {
        NextCycle();
        // Rewinds after the choice, so the animation just chosen starts from its beginning, even
        // if it is the same one again.
        currentAnimation->Rewind();
    }
}

void Fan::NextCycle()
{
    // A waiting cheer goes first, then held repeats, then a new idle. With repeats at 3 a cheer
    // plays four cycles: the switch leaves the count alone, three cycle ends bring it to 0, and
    // the fourth picks an idle.
    if (cheerAnimation) {
        currentAnimation = cheerAnimation;
        // Emptied so that the cheer is taken up once.
        cheerAnimation.Release();
    } else if (repeats < 1) {
        currentAnimation = idleAnimations.At(Random::Int(0, idleAnimations.Count() - 1));
    } else {
        --repeats;
    }
}

void Fan::Draw(Renderer* renderer)
{
    if (currentAnimation) {
        currentAnimation->Draw(renderer, {x, y}, Color::White);
    }
}

void Fan::UpdateBounds()
{
    if (instanceDescriptor == nullptr || idleAnimations.Count() == 0) {
        return;
    }
    // The first idle animation sets the bounds whatever is playing, so they do not jump between
    // cycles.
    Animation& first = *idleAnimations.At(0);
    const FloatPoint at = PlacedPosition();
    const FloatPoint offset = first.Offset();
    x = at.x + offset.x;
    y = at.y + offset.y;
    w = first.GetWidth();
    h = first.GetHeight();
}

void Fan::Cheer()
{
    // A second call before the cycle ends replaces the waiting cheer.
    if (cheerAnimations.Count() > 0) {
        cheerAnimation = cheerAnimations.At(DrawIndex(cheerAnimations.Count()));
    }
    SetRepeats();
}

void Fan::Calm()
{
    SetRepeats();
}

void Fan::SetRepeats()
{
    // The low bit adds 0 or 1, giving 3 or 4.
    repeats = kFewestRepeats + static_cast<int32_t>(MixedDraw() & 1u);
}

} // namespace Game
