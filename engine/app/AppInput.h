#pragma once

#include <cstdint>

// Input and notifications for the game's message callback. Nothing reaches
// the game before the main loop runs.

// Touch messages (wParam the touch id, lParam the virtual point).
constexpr uint32_t kAppTouchDown = 769;
constexpr uint32_t kAppTouchMove = 770;
constexpr uint32_t kAppTouchUp = 771;

// Notification codes, sent as message 0 with the code in wParam.
constexpr uint32_t kAppNotifyPointerInClient = 3;
constexpr uint32_t kAppNotifyActive = 4;
constexpr uint32_t kAppNotifyMaximised = 6;
constexpr uint32_t kAppNotifySuspend = 7;
constexpr uint32_t kAppNotifyResume = 8;
constexpr uint32_t kAppNotifyDeviceRestored = 788;

void appPostInputEvent(uint32_t message, uint32_t wParam, int32_t lParam);
void appPostKeyDown(uint32_t key, int32_t lParam);
void appPostKeyUp(uint32_t key, int32_t lParam);
void appPostCharEvent(uint32_t character, int32_t lParam);
// The same for touches; the callback's result, or 0 before the loop runs.
int appPollGameInput(uint32_t message, uint32_t wParam, int32_t lParam);
int appCallGameCallback(uint32_t message, uint32_t wParam, int32_t lParam);
void appNotifyGame(uint32_t code, int32_t value);

// Window points to virtual points (clamped to the virtual screen), then
// posted as press (256), release (257), move (512) or wheel (522).
void appOnMouseButtonDown(uint32_t button, int x, int y);
void appOnMouseButtonUp(uint32_t button, int x, int y);
void appOnMouseMove(uint32_t flags, int x, int y);
void appOnMouseWheel(int delta, int x, int y);

// Shows the system cursor outside the client area and tells the game.
void appSetPointerInClient(bool inside);
