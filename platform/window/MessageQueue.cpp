#include "platform/window/MessageQueue.h"

#include "platform/system/Clock.h"
#include "platform/window/Cursor.h"
#include "platform/window/EventTranslator.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace platform {
namespace {

// Longest blind wait, so that sources without an SDL event (another instance,
// the manual clock of tests) are still noticed.
constexpr uint32_t kMaxWaitMs = 50;

} // namespace

MessageQueue& MessageQueue::Instance()
{
    static MessageQueue queue;
    return queue;
}

void MessageQueue::Post(const Msg& msg)
{
    Msg stamped = msg;
    stamped.time = TickCount();
    m_messages.push_back(stamped);
}

bool MessageQueue::Peek(Msg& msg, bool remove)
{
    Pump();
    if (m_messages.empty() && !PostDueTimers()) {
        return false;
    }
    msg = m_messages.front();
    if (remove) {
        m_messages.pop_front();
    }
    return true;
}

void MessageQueue::Wait()
{
    for (;;) {
        Pump();
        uint32_t timeout = std::min(MsUntilNextTimer(), kMaxWaitMs);
        if (!m_messages.empty() || timeout == 0) {
            return;
        }
        if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
            SDL_WaitEventTimeout(nullptr, static_cast<int>(timeout));
        } else {
            SDL_Delay(timeout);
        }
    }
}

void MessageQueue::RemoveWindow(WindowHandle window)
{
    std::erase_if(m_messages, [window](const Msg& m) { return m.window == window; });
    std::erase_if(m_timers, [window](const Timer& t) { return t.window == window; });
}

void MessageQueue::SetTimer(WindowHandle window, uint32_t id, uint32_t periodMs)
{
    KillTimer(window, id);
    m_timers.push_back({window, id, periodMs, TickCount()});
}

bool MessageQueue::KillTimer(WindowHandle window, uint32_t id)
{
    return std::erase_if(m_timers,
                         [&](const Timer& t) { return t.window == window && t.id == id; }) != 0;
}

void MessageQueue::AddSource(MessageSource* source)
{
    m_sources.push_back(source);
}

void MessageQueue::RemoveSource(MessageSource* source)
{
    std::erase(m_sources, source);
}

void MessageQueue::Pump()
{
    // SDL events turn into messages only once the queue is empty, so each is
    // translated against the state left by the messages before it (a capture
    // set by a press applies to the move that follows).
    SDL_Event event;
    while (m_messages.empty() && SDL_WasInit(SDL_INIT_EVENTS) != 0 && SDL_PollEvent(&event) != 0) {
        TranslateEvent(event);
    }
    for (MessageSource* source : std::vector<MessageSource*>(m_sources)) {
        source->Poll();
    }
    UpdateCursorAnimation();
}

bool MessageQueue::PostDueTimers()
{
    uint32_t now = TickCount();
    bool posted = false;
    for (Timer& timer : m_timers) {
        if (now - timer.lastMs >= timer.periodMs) {
            timer.lastMs = now;
            m_messages.push_back({timer.window, WM_TIMER, timer.id, 0, now});
            posted = true;
        }
    }
    return posted;
}

uint32_t MessageQueue::MsUntilNextTimer() const
{
    uint32_t now = TickCount();
    uint32_t next = UINT32_MAX;
    for (const Timer& timer : m_timers) {
        uint32_t elapsed = now - timer.lastMs;
        next = std::min(next, elapsed >= timer.periodMs ? 0 : timer.periodMs - elapsed);
    }
    return next;
}

} // namespace platform
