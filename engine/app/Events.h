#pragma once

#include <cstdint>
#include <memory>

namespace TavoEngine {

// An event of the engine's publish-and-subscribe queue: a type and three
// parameters. The queue keeps its own copies, made with Clone.
class CEvent {
public:
    CEvent(int32_t type, int32_t param1, int32_t param2, int32_t param3);
    virtual ~CEvent() = default;
    virtual std::unique_ptr<CEvent> Clone() const = 0;

    int32_t type;
    int32_t param1;
    int32_t param2;
    int32_t param3;
};

class CGameMessageEvent : public CEvent {
public:
    using CEvent::CEvent;
    std::unique_ptr<CEvent> Clone() const override;
};

// Type of the event that the main loop posts on every pass.
constexpr int32_t kGameMessageEventType = 0x20100;

} // namespace TavoEngine

// Implemented by whoever subscribes to the queue.
class EventHandler {
public:
    virtual ~EventHandler() = default;
    // True when the event is consumed: later subscribers do not see it.
    virtual bool HandleEvent(const TavoEngine::CEvent& event) = 0;
    // True when Unsubscribe with this key should remove the handler.
    virtual bool Matches(const void* key) const = 0;
};

namespace TavoEngine {

class IEventManager {
public:
    virtual ~IEventManager() = default;
    // The manager owns the handler from then on. A type filter of 0 takes
    // every type.
    virtual void Subscribe(std::unique_ptr<EventHandler> handler, int32_t typeFilter) = 0;
    virtual void Unsubscribe(const void* key) = 0;
};

} // namespace TavoEngine
