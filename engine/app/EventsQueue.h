#pragma once

#include <deque>
#include <list>
#include <memory>

#include "engine/app/Events.h"

namespace TavoEngine {

// Events are copied into a pending list when posted and handed to the
// subscribers, in subscription order, when the queue is dispatched. Main
// thread only: Lock and Unlock mark where a shared queue would lock.
class CEventQueue : public IEventManager {
public:
    class CEventSubscriber {
    public:
        CEventSubscriber(std::unique_ptr<EventHandler> handler, int32_t typeFilter);
        virtual ~CEventSubscriber() = default;

        std::unique_ptr<EventHandler> handler;
        int32_t typeFilter;
    };

    void Subscribe(std::unique_ptr<EventHandler> handler, int32_t typeFilter) override;
    // Deletes every matching subscriber; its entry stays, empty, until the
    // next delivery unlinks it.
    void Unsubscribe(const void* key) override;
    virtual void Lock() {}
    virtual void Unlock() {}
    // Queues a copy; the caller keeps its event.
    virtual void Post(const CEvent& event);
    // Delivers pending events until none is left, including those posted by
    // the handlers meanwhile.
    virtual void Dispatch();

    size_t SubscriberEntryCount() const { return m_subscribers.size(); }

private:
    void DeliverEvent(const CEvent& event);

    std::list<std::unique_ptr<CEventSubscriber>> m_subscribers;
    std::deque<std::unique_ptr<CEvent>> m_pending;
};

// The engine's one queue.
CEventQueue& GetEventQueue();

} // namespace TavoEngine

// Posts the per-pass game-message event and dispatches the engine's queue.
void appDispatchEvents();
