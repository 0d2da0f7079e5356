#pragma once

#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;
class ObjectInfo;
class ParticlesObject;

// What the seventeenth level's boat and bushes share: a picture, a sparkle
// while the place may be explored, and the goal the exploring advances.
class SecretPlace17 : public MapObject {
public:
    ~SecretPlace17() override;

    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    // Clickable while usable, its goal's group done and the goal open, and no
    // work under way; it sparkles exactly then.
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;

    HandleOf<Animation> image;
    HandleOf<ParticlesObject> sparkles;

protected:
    // The row, the key, the picture (none for an empty path), the sparkles
    // under that descriptor, and the goal.
    void SetUp(ObjectInfo& row, const char* key, const char* picture, const char* sparkleName,
               int32_t goal);
    virtual bool Usable() const = 0;
    virtual float Alpha() const { return 1.0f; }
    // The explored place: work idle, one step of the goal, the link gone.
    void Explored();
};

} // namespace Game
