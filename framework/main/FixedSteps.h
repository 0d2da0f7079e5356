#pragma once

#include <cstdint>

// The game advances in whole 17 ms steps of 0.017 s, at most 10 a frame; after
// a longer stall the clock resynchronises instead of catching up.
constexpr uint32_t kStepMs = 17;
constexpr float kStepSeconds = 0.017f;
constexpr int kMaxStepsPerFrame = 10;

struct FrameClock {
    // End of the last step already run, in engine-clock milliseconds.
    uint32_t lastStepTime = 0;
    // Nothing is drawn until the first step has run.
    bool stepped = false;
};

extern FrameClock gFrameClock;

// The engine clock in whole milliseconds, wrapping at 32 bits.
uint32_t FrameClockNow();
// Runs the steps that are due by the engine clock.
void UpdateFixedSteps();
