#pragma once

#include "platform/window/Messages.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace platform {

// Something outside SDL that turns into messages (another instance knocking).
class MessageSource {
public:
    virtual ~MessageSource() = default;
    virtual void Poll() = 0;
};

// The program's one message queue (main thread only). Posted messages come
// first, then waiting SDL events turned into messages, and window timers
// last, when nothing else waits: one message per timer however late it is.
class MessageQueue {
public:
    static MessageQueue& Instance();

    void Post(const Msg& msg);
    bool Peek(Msg& msg, bool remove);
    // Returns once a message waits (or a timer is due).
    void Wait();
    // Forgets the window's queued messages and timers.
    void RemoveWindow(WindowHandle window);

    void SetTimer(WindowHandle window, uint32_t id, uint32_t periodMs);
    bool KillTimer(WindowHandle window, uint32_t id);

    void AddSource(MessageSource* source);
    void RemoveSource(MessageSource* source);

private:
    struct Timer {
        WindowHandle window;
        uint32_t id;
        uint32_t periodMs;
        uint32_t lastMs;
    };

    void Pump();
    bool PostDueTimers();
    uint32_t MsUntilNextTimer() const;

    std::deque<Msg> m_messages;
    std::vector<Timer> m_timers;
    std::vector<MessageSource*> m_sources;
};

} // namespace platform
