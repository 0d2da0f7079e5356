#pragma once

#include "platform/window/AniFile.h"
#include "platform/window/IconImage.h"

#include <cstdint>
#include <vector>

struct SDL_Cursor;

namespace platform {

// A cursor made of one or more pictures with their SDL colour cursors (none
// where the video driver has no cursors) and the steps that animate them.
// Without pictures it stands for the system's standard arrow.
class AnimatedCursor {
public:
    AnimatedCursor(); // the standard arrow
    explicit AnimatedCursor(IconImage image);
    explicit AnimatedCursor(AniCursor animation);
    ~AnimatedCursor();
    AnimatedCursor(const AnimatedCursor&) = delete;
    AnimatedCursor& operator=(const AnimatedCursor&) = delete;

    const std::vector<IconImage>& Frames() const { return m_animation.frames; }
    const std::vector<AniCursor::Step>& Steps() const { return m_animation.steps; }

    // The frame shown `elapsedMs` after the cursor was set (the steps loop).
    uint32_t FrameAt(uint32_t elapsedMs) const;
    // The SDL cursor for a frame; null when there is none to show.
    SDL_Cursor* SdlCursor(uint32_t frame) const;

private:
    void CreateSdlCursors();

    AniCursor m_animation;
    std::vector<SDL_Cursor*> m_sdlCursors;
    uint32_t m_cycleMs = 0;
};

} // namespace platform
