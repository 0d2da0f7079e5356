#pragma once

#include "descriptors/GameObjectEditor.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "objects/Animation.h"
#include "objects/AnimationObject.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

class ObjectEditor;

// Static scenery of a level: bushes, stones, flowers, brooks, roads, patches
// and the like, the kind (the type's variant) picking the pictures. Its
// shadow is an object of its own on the screen, under the objects; icebergs
// bob. Takes no input and no part in the game.
class DecorationObject : public GameObject {
public:
    // The shadow joins the screen at once, ahead of the decoration.
    DecorationObject(Handle screen, ObjectEditor* type);
    // The shadow may outlive the decoration on a screen being torn down.
    ~DecorationObject() override;

    void Init(Handle screen, ObjectEditor* type);
    // Whether the kind has pictures; the others are refused by the factory.
    static bool HasKind(int32_t kind);

    void OnRemove(Handle screen) override;
    void Update(float dt) override;
    // The main sprite at the placement; an empty rectangle there without one.
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;

    // The shadow's placement: the decoration's placed point once bounds ran.
    GameObjectEditor ownPlacement;
    HandleOf<Animation> main;
    HandleOf<AnimationObject> shadow;
    bool bobs = false;
    // Seconds; the bob's sine runs at twice this.
    float bobPhase = 0.0f;

private:
    void AddShadow(const Handle& screen, const String& path);
    // Animated pictures start at a random frame and speed, out of step.
    void StaggerFrames();
};

} // namespace Game
