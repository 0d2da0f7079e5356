/*
 * Copies posted events into a pending list and hands them one at a time to the subscribers.
 * appDispatchEvents drives a pass: it posts the game-message event behind whatever is already
 * pending, then drains the list.
 */
#include "engine/app/EventsQueue.h"

#include <utility>

namespace TavoEngine {

CEventQueue::CEventSubscriber::CEventSubscriber(std::unique_ptr<EventHandler> handler,
                                                int32_t typeFilter)
    : handler(std::move(handler)), typeFilter(typeFilter)
{
}

void CEventQueue::Subscribe(std::unique_ptr<EventHandler> handler, int32_t typeFilter)
{
    m_subscribers.push_back(std::make_unique<CEventSubscriber>(std::move(handler), typeFilter));
}

void CEventQueue::Unsubscribe(const void* key)
{
    for (auto& subscriber : m_subscribers) {
        if (subscriber && subscriber->handler->Matches(key)) {
            // Only the content goes: a handler may call this while DeliverEvent walks the list,
            // and erasing the node could invalidate its iterator.
            subscriber.reset();
        }
    }
}

void CEventQueue::Post(const CEvent& event)
{
    Lock();
    m_pending.push_back(event.Clone());
    Unlock();
}

void CEventQueue::Dispatch()
{
    for (;;) {
        Lock();
        std::unique_ptr<CEvent> event;
        if (!m_pending.empty()) {
            event = std::move(m_pending.front());
            m_pending.pop_front();
        }
        Unlock();
        if (!event) {
            return;
        }
        // Delivered after Unlock, so a handler can Post; its event joins the back and this same
        // loop reaches it.
        DeliverEvent(*event);
    }
}

void CEventQueue::DeliverEvent(const CEvent& event)
{
    for (auto entry = m_subscribers.begin(); entry != m_subscribers.end();) {
        // Emptied entries behind a consuming handler are not reached, so they wait for a later
        // event.
        if (!*entry) {
            entry = m_subscribers.erase(entry);
            continue;
        }
        CEventSubscriber& subscriber = **entry;
        ++entry;
        if (subscriber.typeFilter == 0 || subscriber.typeFilter == event.type) {
            if (subscriber.handler->HandleEvent(event)) {
                return;
            }
        }
    }
}

CEventQueue& GetEventQueue()
{
    static CEventQueue queue;
    return queue;
}

} // namespace TavoEngine

void appDispatchEvents()
{
    TavoEngine::GetEventQueue().Post(
        TavoEngine::CGameMessageEvent(TavoEngine::kGameMessageEventType, 0, 0, 0));
    TavoEngine::GetEventQueue().Dispatch();
}
