#pragma once

#include "framework/core/Array.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "metadata/wrappers/Plague.h"
#include "scenarios/LevelScenarioManager.h"

#include <cstdint>

class SoundInstance;

namespace Game {

// The level's plague: the rat waves growing from the start rules to the end
// rules, the nests revealed at their times, the counts of running rats and
// infected houses that the nests, rats and houses keep, the "stop plague"
// goal and the loop of running rats.
class LevelScenarioPlague : public LevelScenarioManager {
public:
    static constexpr int32_t kStopPlagueGoal = 119;
    // Reveals need exactly this many nests, one per reveal time.
    static constexpr int32_t kRevealedNests = 4;

    LevelScenarioPlague();
    ~LevelScenarioPlague() override;

    // The current level's plague record and its start values.
    void Init();
    // Takes in the level's nests, in list order, and its infected houses.
    void Start() override;
    void Update(float dt) override;
    // One wave: the integer part of the saturation in rats from the
    // untouched nests.
    void RatsArrive();
    // The goal gains a step once no rat runs, no house is infected and no
    // nest stands.
    void CheckPlagueStopped();
    void StopRunningLoop();

    HandleOf<Metadata::Plague> plague;
    float saturation = 0.0f;
    float chance = 0.0f;
    float period = 0.0f;
    float spawnTimer = 0.0f;
    Array<bool> nestRevealed;
    Array<Handle> nests;
    int32_t infectedHouses = 0;
    int32_t runningRats = 0;
    ResourceRef<SoundInstance> runningLoop;

private:
    void Progress(float dt);
    void Tick();
    void RevealNests();
    void UpdateRunningLoop();
};

} // namespace Game
