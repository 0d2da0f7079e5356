#pragma once

#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;
class ObjectEditor;
class ParticlesObject;

// A piece of a broken totem lying on the map. Workable once the goals before
// its own are done and while its own is open; workers pick it up and carry
// it home, it fades with the first one's work, then stops blocking and counts
// the goal. It stays in the level, invisible.
class TotemPiece : public MapObject {
public:
    static constexpr int32_t kGoal = 106;
    // The walk area once picked up: it blocks nothing.
    static constexpr int32_t kPickedArea = 1;

    static bool HasVariant(int32_t variant) { return variant >= 0 && variant <= 2; }

    explicit TotemPiece(const ObjectEditor* type);
    ~TotemPiece() override;

    void Init(const ObjectEditor* type);
    // The sparkle joins and leaves the screen with the piece.
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // Workers with "action", then idle, then carry to the main building.
    void DoAction() override;

    void OnWorkProgress(Handle task);
    void OnWorkFinished(Handle task);

    HandleOf<Animation> image;
    HandleOf<ParticlesObject> sparkle;
    // 0 lying; the first worker's share while picked; 1 once picked.
    float fade = 0.0f;
};

} // namespace Game
