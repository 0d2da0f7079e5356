/*
 * Keeps an SDL window together with the title, style and last reported size the message layer
 * needs, and holds the one table that maps handles to such windows. SetTitle and SetStyle store
 * the value and pass it on to SDL, so the two stay in step. WindowFromSdlId leads from an SDL
 * window ID back to the handle.
 */
#include "platform/window/NativeWindow.h"

#include "platform/window/Utf16.h"
#include "platform/window/Window.h"

#include <SDL2/SDL.h>

namespace platform {

NativeWindow::NativeWindow(SDL_Window* sdl, std::u16string className, std::u16string title,
                           uint32_t style, WindowProc proc)
    : m_sdl(sdl), m_className(std::move(className)), m_title(std::move(title)), m_style(0),
      m_proc(proc)
{
    SetStyle(style);
    // Seeds the size, so a first report of the same size in the restored state is no change to
    // UpdateSize.
    SDL_GetWindowSize(m_sdl, &m_width, &m_height);
}

NativeWindow::~NativeWindow()
{
    SDL_DestroyWindow(m_sdl);
}

uint32_t NativeWindow::SdlId() const
{
    return SDL_GetWindowID(m_sdl);
}

void NativeWindow::SetTitle(std::u16string title)
{
    m_title = std::move(title);
    SDL_SetWindowTitle(m_sdl, Utf16ToUtf8(m_title).c_str());
}

void NativeWindow::SetStyle(uint32_t style)
{
    m_style = style;
    SDL_SetWindowBordered(m_sdl, (style & WS_CAPTION) != 0 ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowResizable(m_sdl, (style & WS_MAXIMIZEBOX) != 0 ? SDL_TRUE : SDL_FALSE);
}

bool NativeWindow::UpdateSize(WParam state, int width, int height)
{
    // The state counts too: going from minimised to restored at an unchanged 800x600 is still a
    // change.
    if (state == m_sizeState && width == m_width && height == m_height) {
        return false;
    }
    m_sizeState = state;
    m_width = width;
    m_height = height;
    return true;
}

HandleTable<WindowHandle, NativeWindow>& WindowTable()
{
    static HandleTable<WindowHandle, NativeWindow> table;
    return table;
}

NativeWindow* FindNativeWindow(WindowHandle window)
{
    return WindowTable().Find(window);
}

WindowHandle WindowFromSdlId(uint32_t sdlId)
{
    return WindowTable().FindIf([sdlId](const NativeWindow& w) { return w.SdlId() == sdlId; });
}

} // namespace platform
