#pragma once

// The start's steps as each ends, for whoever times the start (the
// benchmarks); the game itself sets no listener.
using StartupStepListener = void (*)(const char* step);

void SetStartupStepListener(StartupStepListener listener);
// Tells the listener, if any, that the named step has just ended.
void EndStartupStep(const char* step);
