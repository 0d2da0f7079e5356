#pragma once

// The states every frame starts from, set through the render context's cache.
void grApplyDefaultStates();
