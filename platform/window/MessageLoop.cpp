/*
 * Gives the program its message calls on top of the one MessageQueue. Posted messages and timers
 * go into the queue, GetMessage or PeekMessage takes them out, and DispatchMessage passes them to
 * SendMessage, which calls the window's procedure directly. A procedure can hand what it does not
 * treat to DefWindowProc.
 */
#include "platform/window/MessageLoop.h"

#include "platform/window/MessageQueue.h"
#include "platform/window/NativeWindow.h"
#include "platform/window/Window.h"

namespace platform {
namespace {

LResult HitTest(WindowHandle window, LParam lParam)
{
    Point point{PointLParamX(lParam), PointLParamY(lParam)};
    Rect client;
    if (!ScreenToClient(window, point) || !GetClientRect(window, client)) {
        return HTNOWHERE;
    }
    // Client coordinates start at 0 and the far edges lie outside: in a client area 800 wide, x =
    // 799 is inside and x = 800 is not.
    bool inside = point.x >= 0 && point.y >= 0 && point.x < client.right && point.y < client.bottom;
    return inside ? HTCLIENT : HTNOWHERE;
}

} // namespace

bool PostMessage(WindowHandle window, uint32_t message, WParam wParam, LParam lParam)
{
    if (!IsWindow(window)) {
        return false;
    }
    // The final 0 is the time, which the queue replaces with the current tick count.
    MessageQueue::Instance().Post({window, message, wParam, lParam, 0});
    return true;
}

LResult SendMessage(WindowHandle window, uint32_t message, WParam wParam, LParam lParam)
{
    NativeWindow* native = FindNativeWindow(window);
    if (native == nullptr || native->Proc() == nullptr) {
        return 0;
    }
    // The procedure may destroy the window; nothing of it is touched after.
    return native->Proc()(window, message, wParam, lParam);
}

void PostQuitMessage(int exitCode)
{
    // Goes straight to the queue, since PostMessage is for messages to an existing window.
    MessageQueue::Instance().Post(
        {WindowHandle::None, WM_QUIT, static_cast<WParam>(exitCode), 0, 0});
}

bool PeekMessage(Msg& msg, bool remove)
{
    return MessageQueue::Instance().Peek(msg, remove);
}

bool GetMessage(Msg& msg)
{
    // Loops because a wait can also end on a due timer, which becomes a message only when the next
    // peek posts it.
    while (!PeekMessage(msg, true)) {
        WaitMessage();
    }
    return msg.message != WM_QUIT;
}

void WaitMessage()
{
    MessageQueue::Instance().Wait();
}

LResult DispatchMessage(const Msg& msg)
{
    return SendMessage(msg.window, msg.message, msg.wParam, msg.lParam);
}

LResult DefWindowProc(WindowHandle window, uint32_t message, WParam wParam, LParam lParam)
{
    switch (message) {
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_NCHITTEST:
        return HitTest(window, lParam);
    case WM_RAISE_REQUEST:
        ShowWindow(window, SW_RESTORE);
        SetForegroundWindow(window);
        return 0;
    default:
        return 0;
    }
}

uint32_t SetTimer(WindowHandle window, uint32_t id, uint32_t periodMs)
{
    if (!IsWindow(window)) {
        return 0;
    }
    // The queue drops a timer with the same window and id first, so the new one counts a full
    // period from now.
    MessageQueue::Instance().SetTimer(window, id, periodMs);
    return id;
}

bool KillTimer(WindowHandle window, uint32_t id)
{
    return MessageQueue::Instance().KillTimer(window, id);
}

} // namespace platform
