#pragma once

#include "platform/window/HandleTable.h"
#include "platform/window/Messages.h"

#include <cstdint>
#include <string>

struct SDL_Window;

namespace platform {

enum class IconHandle : uint32_t;

// One SDL window with what the message layer keeps about it.
class NativeWindow {
public:
    NativeWindow(SDL_Window* sdl, std::u16string className, std::u16string title, uint32_t style,
                 WindowProc proc);
    ~NativeWindow();
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    SDL_Window* Sdl() const { return m_sdl; }
    uint32_t SdlId() const;
    WindowProc Proc() const { return m_proc; }
    const std::u16string& ClassName() const { return m_className; }
    const std::u16string& Title() const { return m_title; }
    void SetTitle(std::u16string title);
    uint32_t Style() const { return m_style; }
    void SetStyle(uint32_t style);

    // WM_SIZE is sent only when the state or the size really changed, since
    // SDL reports one change through several events.
    bool UpdateSize(WParam state, int width, int height);
    WParam SizeState() const { return m_sizeState; }

    // Last pointer position in client coordinates.
    int pointerX = 0;
    int pointerY = 0;
    // The pointer left while the mouse was captured: tell once it is released.
    bool leavePending = false;
    // Set while WM_DESTROY runs, so a destroy from inside it does nothing.
    bool destroying = false;
    IconHandle bigIcon{};
    IconHandle smallIcon{};

private:
    SDL_Window* m_sdl;
    std::u16string m_className;
    std::u16string m_title;
    uint32_t m_style;
    WindowProc m_proc;
    WParam m_sizeState = SIZE_RESTORED;
    int m_width = 0;
    int m_height = 0;
};

HandleTable<WindowHandle, NativeWindow>& WindowTable();
NativeWindow* FindNativeWindow(WindowHandle window);
WindowHandle WindowFromSdlId(uint32_t sdlId);
// Which window has the keyboard focus, kept from the activation events.
void SetFocusWindow(WindowHandle window);

} // namespace platform
