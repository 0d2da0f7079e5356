#pragma once

#include "framework/render/FloatPoint.h"

#include <cstdint>

// The game's message callback: mouse buttons become touches (0 left, -1
// right), pointer moves and wheel steps go to the current screen, key presses
// to the controller, key releases and typed characters to the focus object.
// While a screen transition runs only key presses and typed-word matching go on.
int OnWindowMessage(uint32_t message, uint32_t wParam, int32_t lParam);

void OnKeyDown(uint32_t key, int32_t lParam);
void OnKeyUp(uint32_t key, int32_t lParam);
void OnPointerHover(const FloatPoint& point);

// Button state and the last press, for telling double taps.
struct InputState {
    bool leftHeld = false;
    bool rightHeld = false;
    float lastTapTime = 0.0f;
    // No touch has this id, so the first press is never a double tap.
    int32_t lastTapId = 100;
    int32_t lastTapX = -100;
    int32_t lastTapY = -100;
};

extern InputState gInput;

constexpr int kKeyCount = 256;
// 1 while a key code is held.
extern uint8_t gKeyStates[kKeyCount];
void ClearKeyStates();

// The last hover position; the controller replays it to the screen every step
// so that hover follows objects moving under a still pointer.
constexpr FloatPoint kNoPointer = {-10000.0f, -10000.0f};
extern FloatPoint gPointerPosition;
