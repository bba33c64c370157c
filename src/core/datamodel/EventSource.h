#pragma once

#include "core/datamodel/Subscription.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace datamodel {

// The subscribers of one event source. Delivery is synchronous and in subscription order.
// Handlers may subscribe and cancel while an event is delivered: a subscription made during
// delivery receives the next event, not the current one; a cancelled one receives nothing more.
template<class Event>
class SubscriberList final : public SubscriberListBase
{
public:
    using Handler = std::function<void(const Event &)>;

    int add(QString key, Handler handler)
    {
        const int id = m_nextId++;
        m_entries.push_back(
            std::make_unique<Entry>(Entry {id, std::move(key), std::move(handler)}));
        ++m_live;
        return id;
    }

    void remove(int id) override
    {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if ((*it)->id != id)
                continue;
            --m_live;
            if (m_depth > 0) {
                // The handler may be running right now: it is dropped once delivery is over.
                (*it)->id = 0;
                m_hasCancelled = true;
            } else {
                m_entries.erase(it);
            }
            return;
        }
    }

    bool isEmpty() const { return m_live == 0; }

    // Delivers to the subscribers for all keys and to those for exactly this key.
    void dispatch(const Event &event, QStringView key)
    {
        DepthGuard guard(*this);
        const size_t count = m_entries.size();
        for (size_t i = 0; i < count; ++i) {
            Entry &entry = *m_entries[i];
            if (entry.id == 0 || (!entry.key.isEmpty() && entry.key != key))
                continue;
            entry.handler(event);
        }
    }

private:
    struct Entry
    {
        int id;
        QString key;
        Handler handler;
    };

    struct DepthGuard
    {
        explicit DepthGuard(SubscriberList &list)
            : list(list)
        {
            ++list.m_depth;
        }
        ~DepthGuard()
        {
            if (--list.m_depth == 0 && list.m_hasCancelled) {
                std::erase_if(list.m_entries, [](const auto &entry) { return entry->id == 0; });
                list.m_hasCancelled = false;
            }
        }
        SubscriberList &list;
    };

    // Entries are held by pointer so that a subscription added during delivery cannot move the
    // handler that is running.
    std::vector<std::unique_ptr<Entry>> m_entries;
    int m_nextId = 1;
    int m_live = 0;
    int m_depth = 0;
    bool m_hasCancelled = false;
};

// What a source keeps beside its subscribers for members it rarely needs (see
// EventSource::annex); the source's class derives its own.
struct EventSourceAnnex
{
    virtual ~EventSourceAnnex() = default;
};

// An object that others can subscribe to. Costs one null pointer until the first subscription
// (or the first use of its annex), and an event with nobody subscribed costs a single test.
template<class Event>
class EventSource
{
public:
    using Handler = typename SubscriberList<Event>::Handler;

    Subscription subscribe(Handler handler)
    {
        return subscribeToKey(QString(), std::move(handler));
    }
    bool hasSubscribers() const
    {
        return m_cold && m_cold->subscribers && !m_cold->subscribers->isEmpty();
    }

protected:
    EventSource() = default;
    ~EventSource() = default;
    EventSource(const EventSource &) = delete;
    EventSource &operator=(const EventSource &) = delete;

    Subscription subscribeToKey(QString key, Handler handler)
    {
        Cold &cold = coldPart();
        if (!cold.subscribers)
            cold.subscribers = std::make_shared<SubscriberList<Event>>();
        const int id = cold.subscribers->add(std::move(key), std::move(handler));
        return Subscription(cold.subscribers, id);
    }

    void emitEvent(const Event &event, QStringView key = {}) const
    {
        // The local copy keeps the subscribers alive should a handler destroy this source.
        if (!m_cold)
            return;
        if (auto subscribers = m_cold->subscribers)
            subscribers->dispatch(event, key);
    }

    // The annex: members of the derived class that most objects never need, kept in the same
    // block as the subscribers so that an object with neither pays one pointer for both.
    // annex() is null until makeAnnex has stored one; makeAnnex replaces any earlier one.
    EventSourceAnnex *annex() const { return m_cold ? m_cold->annex.get() : nullptr; }
    EventSourceAnnex &makeAnnex(std::unique_ptr<EventSourceAnnex> annex)
    {
        Cold &cold = coldPart();
        cold.annex = std::move(annex);
        return *cold.annex;
    }
    // Destroys the annex now, rather than with the source's last base class.
    void dropAnnex()
    {
        if (m_cold)
            m_cold->annex.reset();
    }

private:
    struct Cold
    {
        std::shared_ptr<SubscriberList<Event>> subscribers;
        std::unique_ptr<EventSourceAnnex> annex;
    };

    Cold &coldPart()
    {
        if (!m_cold)
            m_cold = std::make_unique<Cold>();
        return *m_cold;
    }

    std::unique_ptr<Cold> m_cold;
};

} // namespace datamodel
