#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class ObjectEditor;
class ParticlesObject;

// A cave the level asks to explore (goal 86). Sparks glitter over it while
// it can be searched; the first worker sent vanishes inside for the length
// of the search sound while dust rises, then all walk home. Spent after one
// search.
class CaveEntrance : public MapObject {
public:
    static constexpr int32_t kGoal = 86;
    static constexpr const char* kSearchSound = "cave_search";

    explicit CaveEntrance(ObjectEditor* type);
    ~CaveEntrance() override;

    // The search sound's length when it is longer than a second, else the
    // row's time; the row's time without a sound.
    static float SearchDuration(const SoundSample* sound, const ObjectInfo& row);

    void Init(ObjectEditor* type);
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    void Update(float dt) override;
    // The descriptor's touch rectangle: the entrance has no picture.
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    void DoAction() override;

    void OnSearchStarted(Handle task);
    void OnSearchFinished(Handle task);

    HandleOf<ParticlesObject> dust;
    HandleOf<ParticlesObject> questSparks;
    uint8_t searched = 0;

private:
    void CentreEffect(ParticlesObject* effect) const;
};

} // namespace Game
