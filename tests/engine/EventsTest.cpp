/*
 * Drives an event queue through small handlers that write "name:param1" strings to a shared log,
 * then compares the whole log so that both delivery and order are checked. An event posted to the
 * queue is cloned, waits there, and reaches the handlers when Dispatch runs. The queue owns its
 * handlers, while these hold plain references to a log that belongs to the test.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/EventsQueue.h"

using TavoEngine::CEvent;
using TavoEngine::CEventQueue;
using TavoEngine::CGameMessageEvent;

namespace {

// Counts live copies, so the tests see that the queue frees what it cloned.
class CountedEvent : public CEvent {
public:
    CountedEvent(int32_t type, int32_t param1) : CEvent(type, param1, 0, 0) { ++s_alive; }
    // The copy constructor has to count too: the implicit one would skip the increment, and
    // destroying a clone would then drive the counter below zero.
    CountedEvent(const CountedEvent& other) : CEvent(other) { ++s_alive; }
    ~CountedEvent() override { --s_alive; }
    std::unique_ptr<CEvent> Clone() const override { return std::make_unique<CountedEvent>(*this); }

    // Shared by the whole program, so the exact counts in the test hold only if earlier copies
    // have gone.
    static inline int s_alive = 0;
};

struct EventLog {
    std::vector<std::string> seen;
};

class RecordingHandler : public EventHandler {
public:
    RecordingHandler(EventLog& log, std::string name, bool consume)
        : m_log(log), m_name(std::move(name)), m_consume(consume)
    {
    }
    // The entry is written before the result is returned, so a handler that consumes an event
    // still shows up in the log.
    bool HandleEvent(const CEvent& event) override
    {
        m_log.seen.push_back(m_name + ":" + std::to_string(event.param1));
        return m_consume;
    }
    // Handlers sharing one log share the key as well; the name test narrows a match to "b", so
    // unsubscribing with &log leaves "a" in place.
    bool Matches(const void* key) const override { return key == &m_log && m_name == "b"; }

private:
    EventLog& m_log;
    std::string m_name;
    bool m_consume;
};

// Posts a follow-up event while handling the first one.
class ChainingHandler : public EventHandler {
public:
    ChainingHandler(CEventQueue& queue, EventLog& log) : m_queue(queue), m_log(log) {}
    bool HandleEvent(const CEvent& event) override
    {
        m_log.seen.push_back("chain:" + std::to_string(event.param1));
        // Ends the chain: 1 posts 2, 2 posts 3, and 3 posts nothing. Without the limit a single
        // Dispatch would keep finding new events.
        if (event.param1 < 3) {
            m_queue.Post(CGameMessageEvent(event.type, event.param1 + 1, 0, 0));
        }
        return false;
    }
    bool Matches(const void*) const override { return false; }

private:
    CEventQueue& m_queue;
    EventLog& m_log;
};

} // namespace

TEST(EngineEvents, PostedCopiesAreFreedWithoutSubscribers)
{
    CEventQueue queue;
    {
        CountedEvent event(5, 1);
        queue.Post(event);
        // Two are alive: the local event and the clone held by the queue.
        EXPECT_EQ(CountedEvent::s_alive, 2);
    }
    EXPECT_EQ(CountedEvent::s_alive, 1);
    queue.Dispatch();
    EXPECT_EQ(CountedEvent::s_alive, 0);
}

TEST(EngineEvents, ConsumingHandlerStopsDelivery)
{
    CEventQueue queue;
    EventLog log;
    queue.Subscribe(std::make_unique<RecordingHandler>(log, "a", false), 0);
    queue.Subscribe(std::make_unique<RecordingHandler>(log, "b", true), 0);
    queue.Subscribe(std::make_unique<RecordingHandler>(log, "c", false), 0);
    queue.Post(CGameMessageEvent(1, 7, 0, 0));
    queue.Post(CGameMessageEvent(1, 8, 0, 0));
    queue.Dispatch();
    // Consuming ends delivery of that one event, not of the dispatch: 7 stops at "b", yet 8 starts
    // again at "a".
    EXPECT_EQ(log.seen, (std::vector<std::string>{"a:7", "b:7", "a:8", "b:8"}));
}

TEST(EngineEvents, TypeFilters)
{
    CEventQueue queue;
    EventLog log;
    queue.Subscribe(std::make_unique<RecordingHandler>(log, "game", false), 0x20100);
    queue.Subscribe(std::make_unique<RecordingHandler>(log, "other", false), 0x30000);
    // A filter of 0 accepts both types, while the other two filters need an equal type.
    queue.Subscribe(std::make_unique<RecordingHandler>(log, "all", false), 0);
    queue.Post(CGameMessageEvent(0x20100, 1, 0, 0));
    queue.Post(CGameMessageEvent(0x30000, 2, 0, 0));
    queue.Dispatch();
    EXPECT_EQ(log.seen, (std::vector<std::string>{"game:1", "all:1", "other:2", "all:2"}));
}

TEST(EngineEvents, UnsubscribedEntriesAreUnlinkedByTheNextDelivery)
{
    CEventQueue queue;
    EventLog log;
    queue.Subscribe(std::make_unique<RecordingHandler>(log, "a", false), 0);
    queue.Subscribe(std::make_unique<RecordingHandler>(log, "b", false), 0);
    queue.Unsubscribe(&log);
    // Unsubscribing leaves the entry in the list, so the count stays 2 until a delivery walks it
    // and drops it to 1.
    EXPECT_EQ(queue.SubscriberEntryCount(), 2u);
    queue.Post(CGameMessageEvent(1, 1, 0, 0));
    queue.Dispatch();
    EXPECT_EQ(queue.SubscriberEntryCount(), 1u);
    EXPECT_EQ(log.seen, std::vector<std::string>{"a:1"});
}

TEST(EngineEvents, EventsPostedDuringDispatchArriveInTheSameDispatch)
{
    CEventQueue queue;
    EventLog log;
    queue.Subscribe(std::make_unique<ChainingHandler>(queue, log), 0);
    queue.Post(CGameMessageEvent(1, 1, 0, 0));
    queue.Dispatch();
    EXPECT_EQ(log.seen, (std::vector<std::string>{"chain:1", "chain:2", "chain:3"}));
}

TEST(EngineEvents, EachMainLoopPassPostsTheGameMessageEvent)
{
    EventLog log;
    CEventQueue& queue = TavoEngine::GetEventQueue();
    queue.Subscribe(std::make_unique<RecordingHandler>(log, "b", false), 0x20100);
    appDispatchEvents();
    appDispatchEvents();
    // This queue outlives the test, and its handler refers to the local log, so it must be
    // unsubscribed before the log goes out of scope.
    queue.Unsubscribe(&log);
    EXPECT_EQ(log.seen, (std::vector<std::string>{"b:0", "b:0"}));
}
