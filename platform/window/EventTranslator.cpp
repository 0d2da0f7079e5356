/*
 * Maps SDL events to window messages. InputTranslator sees each event first, and what it doesn't
 * take is sorted here by type: window events go to the one window they name, while quit, display
 * and audio device changes go to every window in the table. Messages are posted with PostMessage,
 * and size and focus state are updated before the messages about them are posted.
 */
#include "platform/window/EventTranslator.h"

#include "platform/system/EndRequest.h"
#include "platform/window/InputTranslator.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/NativeWindow.h"
#include "platform/window/Window.h"

namespace platform {
namespace {

void PostToAll(uint32_t message, WParam wParam)
{
    for (WindowHandle window : WindowTable().Handles()) {
        PostMessage(window, message, wParam, 0);
    }
}

void PostSize(WindowHandle window, NativeWindow& native, WParam state, int width, int height)
{
    // A minimised window reports a size of 0 by 0, whatever SDL says its size is.
    if (state == SIZE_MINIMIZED) {
        width = height = 0;
    }
    // WM_SIZE goes out only when UpdateSize returns true.
    if (native.UpdateSize(state, width, height)) {
        PostMessage(window, WM_SIZE, state, MakePointLParam(width, height));
    }
}

// As the system orders them: the application's activation first on the way
// in, last on the way out.
void PostActivation(WindowHandle window, const NativeWindow& native, bool active)
{
    // The high word of WM_ACTIVATE's wParam tells that the window is minimised, the low word holds
    // the activation: active and minimised gives 0x10001.
    WParam minimised = native.SizeState() == SIZE_MINIMIZED ? (1u << 16) : 0;
    if (active) {
        SetFocusWindow(window);
        PostMessage(window, WM_ACTIVATEAPP, 1, 0);
        PostMessage(window, WM_ACTIVATE, WA_ACTIVE | minimised, 0);
    } else {
        // The focus is cleared only if this window still has it, so a late loss event cannot take
        // it from another window that has gained it since.
        if (GetFocus() == window) {
            SetFocusWindow(WindowHandle::None);
        }
        PostMessage(window, WM_ACTIVATE, WA_INACTIVE | minimised, 0);
        PostMessage(window, WM_ACTIVATEAPP, 0, 0);
    }
}

void TranslateWindowEvent(const SDL_WindowEvent& event)
{
    WindowHandle window = WindowFromSdlId(event.windowID);
    NativeWindow* native = FindNativeWindow(window);
    // Events can name a window that is no longer in the table; they are dropped.
    if (native == nullptr) {
        return;
    }
    int width = 0;
    int height = 0;
    // The minimise, maximise and restore events carry no size, so it is asked of the window; a
    // size change brings its own in data1 and data2.
    SDL_GetWindowSize(native->Sdl(), &width, &height);
    switch (event.event) {
    case SDL_WINDOWEVENT_MOVED:
        PostMessage(window, WM_MOVE, 0, MakePointLParam(event.data1, event.data2));
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // A plain size change keeps the present state, so a maximised window stays marked as
        // maximised.
        PostSize(window, *native, native->SizeState(), event.data1, event.data2);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        PostSize(window, *native, SIZE_MINIMIZED, width, height);
        break;
    case SDL_WINDOWEVENT_MAXIMIZED:
        PostSize(window, *native, SIZE_MAXIMIZED, width, height);
        break;
    case SDL_WINDOWEVENT_RESTORED:
        PostSize(window, *native, SIZE_RESTORED, width, height);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        PostActivation(window, *native, event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        PostMessage(window, WM_CLOSE, 0, 0);
        break;
    default:
        break;
    }
}

} // namespace

void TranslateEvent(const SDL_Event& event)
{
    if (InputTranslator::Instance().Translate(event)) {
        return;
    }
    switch (event.type) {
    case SDL_WINDOWEVENT:
        TranslateWindowEvent(event.window);
        break;
    case SDL_QUIT:
        // Asked to end from outside (a signal, the session ending): close like
        // the user would, but with no one left to answer a box.
        NoteEndRequest();
        PostToAll(WM_CLOSE, 0);
        break;
    case SDL_DISPLAYEVENT:
        PostToAll(WM_DISPLAYCHANGE, 0);
        break;
    case SDL_AUDIODEVICEADDED:
    case SDL_AUDIODEVICEREMOVED:
        PostToAll(WM_DEVICECHANGE, DBT_DEVNODES_CHANGED);
        break;
    default:
        break;
    }
}

} // namespace platform
