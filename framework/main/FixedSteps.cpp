/*
 * Turns elapsed engine time into whole game steps, counting them all before running any, so that
 * time spent updating adds none to this frame.
 */
#include "framework/main/FixedSteps.h"

#include "engine/app/App.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "framework/media/SoundManager.h"

FrameClock gFrameClock;

uint32_t FrameClockNow()
{
    return static_cast<uint32_t>(static_cast<int64_t>(appGetTime()));
}

void UpdateFixedSteps()
{
    const uint32_t now = FrameClockNow();
    int steps = 0;
    // When 40 ms behind, this counts two steps (34 ms) and leaves 6 ms for later frames.
    while (now >= gFrameClock.lastStepTime + kStepMs) {
        if (steps == kMaxStepsPerFrame) {
            // The rest of the backlog is dropped; the ten steps counted still run.
            gFrameClock.lastStepTime = now;
            break;
        }
        gFrameClock.lastStepTime += kStepMs;
        ++steps;
    }
    for (int i = 0; i < steps; ++i) {
        gGame->Update(kStepSeconds);
        if (SoundManager::Instance) {
            SoundManager::Instance->PruneInstances();
        }
        gFrameClock.stepped = true;
    }
}
