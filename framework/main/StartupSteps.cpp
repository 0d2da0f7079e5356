/*
 * Passes the name of each finished start step to one replaceable listener, if set.
 */
#include "framework/main/StartupSteps.h"

namespace {

StartupStepListener gListener = nullptr;

} // namespace

void SetStartupStepListener(StartupStepListener listener)
{
    gListener = listener;
}

void EndStartupStep(const char* step)
{
    if (gListener != nullptr) {
        gListener(step);
    }
}
