#pragma once

// The widescreen strip, set by the video-mode choice: on a desktop wider than
// 3:2 the game shows x from -offset to 1024 + offset (offset at most 171), and
// the renderer and the pointer input shift by the offset.
extern bool gWidescreen;
// The widest margin: a 1366-point screen.
constexpr float kWidescreenMaxOffset = 171.0f;
extern int gWidescreenOffset;
