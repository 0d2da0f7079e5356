/*
 * Turns decoded pictures into SDL cursors and tells which picture an animation shows at a given
 * time. The constructors that take pictures fill m_animation first and then make one SDL cursor
 * per frame, so a frame number indexes both lists. The SDL cursors belong to this object and are
 * freed with it.
 */
#include "platform/window/AnimatedCursor.h"

#include <SDL2/SDL.h>

namespace platform {

AnimatedCursor::AnimatedCursor()
{
    m_sdlCursors.push_back(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW));
}

AnimatedCursor::AnimatedCursor(IconImage image)
{
    m_animation.frames.push_back(std::move(image));
    m_animation.steps.push_back({0, 0});
    CreateSdlCursors();
}

AnimatedCursor::AnimatedCursor(AniCursor animation) : m_animation(std::move(animation))
{
    for (const AniCursor::Step& step : m_animation.steps) {
        m_cycleMs += step.durationMs;
    }
    CreateSdlCursors();
}

AnimatedCursor::~AnimatedCursor()
{
    for (SDL_Cursor* cursor : m_sdlCursors) {
        if (cursor != nullptr) {
            SDL_FreeCursor(cursor);
        }
    }
}

void AnimatedCursor::CreateSdlCursors()
{
    for (IconImage& frame : m_animation.frames) {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(frame.rgba.data(), frame.width, frame.height, 32,
                                               frame.width * 4, SDL_PIXELFORMAT_RGBA32);
        // A failed frame still adds a null entry, so the frames after it keep their numbers.
        m_sdlCursors.push_back(
            surface != nullptr ? SDL_CreateColorCursor(surface, frame.hotX, frame.hotY) : nullptr);
        SDL_FreeSurface(surface);
    }
}

uint32_t AnimatedCursor::FrameAt(uint32_t elapsedMs) const
{
    if (m_cycleMs == 0) {
        return m_animation.steps.empty() ? 0 : m_animation.steps.front().frame;
    }
    uint32_t t = elapsedMs % m_cycleMs;
    // With steps of 100 and 50 ms, 270 ms becomes 270 % 150 = 120; the first step takes off 100,
    // and 20 < 50 picks the second.
    for (const AniCursor::Step& step : m_animation.steps) {
        if (t < step.durationMs) {
            return step.frame;
        }
        t -= step.durationMs;
    }
    return m_animation.steps.back().frame;
}

SDL_Cursor* AnimatedCursor::SdlCursor(uint32_t frame) const
{
    return frame < m_sdlCursors.size() ? m_sdlCursors[frame] : nullptr;
}

} // namespace platform
