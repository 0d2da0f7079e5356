/*
 * Fills an OrientedAnimation slot by slot from west-side pictures, in place of its own Load, which
 * looks for east-side ones.
 */
#include "objects/WestMirroredSet.h"

#include "framework/core/New.h"
#include "objects/Animation.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Game {

HandleOf<OrientedAnimation> NewWestMirroredSet(const String& folder)
{
    struct Slot {
        const char* name;
        bool mirror;
    };
    // The index is the facing: slot 1, north-east, takes "nw" mirrored and slot 7, north-west,
    // takes it as it is.
    static constexpr std::array<Slot, OrientedAnimation::kDirections> kWestMirroredSlots = {{
        {"n", false},
        {"nw", true},
        {"w", true},
        {"sw", true},
        {"s", false},
        {"sw", false},
        {"w", false},
        {"nw", false},
    }};
    HandleOf<OrientedAnimation> set = NewOrientedAnimation();
    for (int32_t i = 0; i < OrientedAnimation::kDirections; ++i) {
        const Slot& slot = kWestMirroredSlots.at(static_cast<size_t>(i));
        HandleOf<Animation> animation = New<Animation>();
        // No separator is put between folder and name, so the folder has to bring its own.
        animation->Load(folder + String(slot.name), slot.mirror);
        set->directions.At(i) = Handle(animation);
    }
    return set;
}

} // namespace Game
