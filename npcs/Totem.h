#pragma once

#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;
class GameObjectEditor;
class ObjectEditor;

// A totem that a druid's cast wakes once: it shows the gold of the veins
// within its placed range, opens the level's cave door and brings its hidden
// places out.
class Totem : public MapObject {
public:
    static constexpr int32_t kActivateGoal = 54;

    // The picture of the variant; null for a variant without one.
    static const char* ImageOf(int32_t variant);
    static bool HasVariant(int32_t variant) { return ImageOf(variant) != nullptr; }

    Totem(const ObjectEditor* type, GameObjectEditor* instance);
    ~Totem() override;

    void Init(const ObjectEditor* type, GameObjectEditor* instance);
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // A druid's cast.
    void DoAction() override;
    void OnCastFinished(Handle step);
    // The veins within range, the cave doors and the hidden places.
    void Activate();

    HandleOf<Animation> image;
    bool activated = false;
};

} // namespace Game
