#pragma once

#include "framework/core/HandleOf.h"
#include "framework/render/FloatPoint.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

class ObjectEditor;

// Scenery that makes a map look alive: an animal playing one of a few
// animations, a small random state machine choosing the next. Nothing in the
// game looks for it.
class DecorationAnimal : public GameObject {
public:
    // The current animation at the placed point.
    void Draw(Renderer* renderer) override;
    // The behaviour step: the next animation.
    virtual void PickAction() {}

    HandleOf<Animation> current;
    // Seconds; a countdown of the wandering kinds.
    float actionTime = 0.0f;

protected:
    // One frame of play; true when it ended a cycle.
    static bool Advance(Animation& animation, float dt);
    // Frame time := a draw from [low, high] times the loaded one, so that
    // animals of one kind do not move in step.
    static void ScaleFrameTime(Animation& animation, float low, float high);
    // Moves the animation on by the seconds without a rewind.
    static void MoveOn(Animation& animation, float seconds);
    // Moves the animation on by a draw from [0, most] seconds.
    static void StartPhase(Animation& animation, float most);
    // The object rectangle := the type's touch rectangle, not yet at the
    // placed point: the walk area of the wandering kinds.
    void TakeWalkArea(const ObjectEditor& type);
    bool IsCurrent(const HandleOf<Animation>& animation) const;
    // The animation's frame for its elapsed time, at the placed point plus
    // the shift.
    void DrawAnimation(Renderer* renderer, Animation& animation, const FloatPoint& shift);
    // The elk's and the goose's set-up: the idle animation and the two
    // actions loaded from the folder, out-of-step frame times and a random
    // idle phase, drawn in that order; idle is current.
    void LoadIdleAndActions(const char* folder, const char* const (&names)[3],
                            HandleOf<Animation>& idle, HandleOf<Animation>& first,
                            HandleOf<Animation>& second);
    // The elk's and the goose's rule: at each idle cycle's end a draw
    // chooses the common action, the rare one or another idle cycle; an
    // action plays one cycle. The new animation restarts.
    void UpdateIdleOrAction(float dt, const HandleOf<Animation>& idle,
                            const HandleOf<Animation>& common, const HandleOf<Animation>& rare);
};

// The name's animation loaded from `folder` + name.
HandleOf<Animation> NewAnimationIn(const char* folder, const char* name);

} // namespace Game
