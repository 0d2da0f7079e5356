#pragma once

#include "framework/core/Delegate.h"
#include "framework/core/HandleOf.h"
#include "units/people/Human.h"

namespace Game {

// A northern Indian walking the level: the human unit with the Indian's own
// sets, who never works for the player. He hides where a settler would
// take a boat, a shuttle or an air path, and on the ground of kinds 3 and 4.
class NorthenIndian : public Human {
public:
    // Ground under the route's start (or the hot spot) on which he hides,
    // and ground under the hot spot on which he hides.
    static constexpr int32_t kHiddenRouteTerrain = 3;
    static constexpr int32_t kHiddenFootTerrain = 4;

    NorthenIndian();

    // The stand, run, hammer and fun sets and the descriptor.
    void Init();
    // The visibility follows the route only while a started step runs and
    // the unit neither waits nor is held; else it keeps its last value.
    void Update(float dt) override;

private:
    HandleOf<OrientedAnimation> AddIndianSet(const char* action, const char* folder);
    bool HiddenOnRoute() const;
};

// A new walker, for its maker to place on a screen and give a plan.
HandleOf<NorthenIndian> NewNorthenIndian();

// The seconds a freed person would wait at the main building; he leaves as
// the wait starts.
constexpr float kFreedPersonWaitSeconds = 200.0f;
// The plan of a freed person: a walk to the level's main building, then a
// wait there whose start calls onArrived.
void SendFreedPersonHome(Human& walker, const Delegate& onArrived);
// The step's unit leaves the level at the end of its own update, when the
// screen removes what is flagged: never freed while its step still runs.
void LeaveLevelAfterStep(const Handle& step);

} // namespace Game
