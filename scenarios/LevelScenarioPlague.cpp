/*
 * Drives rat waves that change over time and the goal of ending them. Start collects the nests and
 * counts the infected houses; Update then moves chance, period and saturation towards their end
 * values and, once a period has passed, lets Tick draw for a wave and reveal nests that are due.
 * CheckPlagueStopped relies on infectedHouses and runningRats, and the looped running sound on the
 * latter, so code that changes houses or rats must keep these counts right.
 */
#include "scenarios/LevelScenarioPlague.h"

#include "buildings/BuildingEvents.h"
#include "engine/sound/Sound.h"
#include "environment/AmbientSoundManager.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/media/SoundSample.h"
#include "framework/render/Random.h"
#include "hud/GoalItem.h"
#include "hud/ShopStepParts.h"
#include "metadata/wrappers/Level.h"
#include "npcs/NPCDialogDunmeli.h"
#include "scenarios/PlagueHouse.h"
#include "scenarios/PlagueRatNest.h"

#include <array>

namespace Game {

namespace {

// The lower bound wins when the bounds cross, so such a value jumps between
// them from step to step.
float ClampLowFirst(float value, float low, float high)
{
    if (low > value) {
        return low;
    }
    return value > high ? high : value;
}

// The exact comparison means that a nest which has begun to fade no longer stands. The handle must
// name a live PlagueRatNest, since the result of the cast is used at once.
bool Stands(const Handle& nest)
{
    return ObjectAs<PlagueRatNest>(nest)->alpha == 1.0f;
}

} // namespace

LevelScenarioPlague::LevelScenarioPlague()
{
    Init();
}

LevelScenarioPlague::~LevelScenarioPlague()
{
    StopRunningLoop();
    nests.Clear();
    nestRevealed.Clear();
    plague.Release();
}

void LevelScenarioPlague::Init()
{
    const Level* level = Level::Current();
    plague =
        New<Metadata::Plague>(&ObjectAs<Metadata::Level>(level->metadata)->record->PlagueQuest);
    const MetadataNative::PlagueRules& rules = *plague->GetPlagueRules()->record;
    chance = rules.StartChance;
    period = rules.StartPeriod;
    saturation = static_cast<float>(rules.StartSaturation);
    spawnTimer = 0.0f;
    infectedHouses = 0;
    runningRats = 0;
}

void LevelScenarioPlague::Start()
{
    for (const Handle& object : Level::Current()->objects) {
        if (ObjectAs<PlagueRatNest>(object) != nullptr) {
            // Both arrays grow together, so one index serves a nest and its revealed flag.
            nests.Add(object);
            nestRevealed.Add(false);
        } else if (const auto* house = ObjectAs<PlagueHouse>(object);
                   house != nullptr && house->infected) {
            // Houses placed infected did not go through PlagueHouse::Infect, which raises this
            // count, so they are added here.
            ++infectedHouses;
        }
    }
}

void LevelScenarioPlague::Update(float dt)
{
    // Runs before the timer test, so a tick works with the values of this update.
    Progress(dt);
    spawnTimer += dt;
    if (spawnTimer >= period) {
        Tick();
    }
    UpdateRunningLoop();
}

void LevelScenarioPlague::Progress(float dt)
{
    const MetadataNative::PlagueRules& rules = *plague->GetPlagueRules()->record;
    const auto startSaturation = static_cast<float>(rules.StartSaturation);
    const auto endSaturation = static_cast<float>(rules.EndSaturation);
    // Also keeps the division below from dividing by zero.
    if (rules.ProgressionTime == 0.0f) {
        // No progression time: the end values at once.
        chance = rules.EndChance;
        period = rules.EndPeriod;
        saturation = endSaturation;
        return;
    }
    const float step = dt / rules.ProgressionTime;
    chance = ClampLowFirst(chance + step, rules.StartChance, rules.EndChance);
    period = ClampLowFirst(period - step, rules.EndPeriod, rules.StartPeriod);
    saturation = ClampLowFirst(saturation + step, startSaturation, endSaturation);
}

void LevelScenarioPlague::Tick()
{
    // The top 16 bits become a draw from 0 to 100, both included: 32768 gives about 50. A chance
    // of 100 therefore hits on every tick.
    const float draw = static_cast<float>(Random::Step() >> 16) * (1.0f / 65535.0f) * 100.0f;
    if (chance >= draw) {
        RatsArrive();
    }
    // Time beyond the period is dropped: with a period of 5, a timer at 5.2 restarts from 0, not
    // 0.2.
    spawnTimer = 0.0f;
    RevealNests();
}

// Called from Tick alone, so a nest due between two ticks waits for the next one. Nest k, its time
// and its comic share the number k, which makes the list order of the nests matter.
void LevelScenarioPlague::RevealNests()
{
    Level* level = Level::Current();
    if (nests.Count() != kRevealedNests || level->completed) {
        return;
    }
    const MetadataNative::Plague& record = *plague->record;
    const std::array<float, kRevealedNests> times{record.Time0, record.Time1, record.Time2,
                                                  record.Time3};
    for (int32_t k = 0; k < kRevealedNests; ++k) {
        if (level->age < times.at(static_cast<size_t>(k)) || nestRevealed.At(k)) {
            continue;
        }
        ObjectAs<PlagueRatNest>(nests.At(k))->Unlock();
        nestRevealed.At(k) = true;
        String comic("plague_nest_unlocked_");
        comic.Append(String::FromInt(k)).Append(String(".anm2"));
        level->OpenWhenAtRest(NewNPCDialogDunmeli(comic));
    }
}

void LevelScenarioPlague::RatsArrive()
{
    const Level* level = Level::Current();
    if (level->completed || LevelShopShown() || saturation < 1.0f) {
        return;
    }
    // The fraction is cut off: a saturation of 2.7 sends 2 rats.
    const auto rats = static_cast<int32_t>(saturation);
    Array<Handle> candidates;
    for (const Handle& nest : nests) {
        if (Stands(nest)) {
            candidates.Add(nest);
        }
    }
    if (candidates.Count() == 0) {
        return;
    }
    if (const EngineRef<SoundSample> sound = Resources::GetSound(String("rats_arrive"))) {
        sound->PlayAt({x, y}, false);
    }
    const auto count = static_cast<uint32_t>(candidates.Count());
    for (int32_t i = 0; i < rats; ++i) {
        uint32_t index = 0;
        // A single candidate takes no draw from the generator. With more, each rat draws anew, so
        // one nest may send several rats of a wave.
        if (count > 1) {
            const uint32_t state = Random::Step();
            index = (state ^ (state >> 15)) % count;
        }
        ObjectAs<PlagueRatNest>(candidates.At(static_cast<int32_t>(index)))->SpawnRat();
    }
}

void LevelScenarioPlague::CheckPlagueStopped()
{
    if (runningRats >= 1 || infectedHouses >= 1) {
        return;
    }
    for (const Handle& nest : nests) {
        if (Stands(nest)) {
            return;
        }
    }
    if (auto* goal = ObjectAs<GoalItem>(LevelGoal(kStopPlagueGoal))) {
        goal->AddProgress(1, Level::Current()->mainBuilding);
    }
}

void LevelScenarioPlague::UpdateRunningLoop()
{
    const auto* sound = ObjectAs<AmbientSoundManager>(gGame->ambientSound);
    const bool silenced = sound != nullptr && (sound->pauseMenuOpen || sound->conversationOpen);
    if (runningRats <= 0 || silenced) {
        StopRunningLoop();
    } else if (!runningLoop) {
        // Reached only while no loop is held, so loops do not pile up; if none could be started,
        // the next update tries again.
        if (const EngineRef<SoundSample> loop = Resources::GetSound(String("rat_running"))) {
            runningLoop = loop->Play(true);
        }
    }
}

void LevelScenarioPlague::StopRunningLoop()
{
    // The sound is stopped while the reference still gives access to it; the release comes after.
    if (runningLoop && runningLoop->sound != nullptr) {
        sndStop(runningLoop->sound);
    }
    runningLoop.Release();
}

} // namespace Game
