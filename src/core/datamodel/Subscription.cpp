/*
 * Ties a subscription to its handle: destroying, cancelling or overwriting the handle removes the
 * entry from the subscriber list, which is held weakly and so may be gone already.
 */
#include "core/datamodel/Subscription.h"

#include <utility>

namespace datamodel {

Subscription::Subscription(std::weak_ptr<SubscriberListBase> list, int id)
    : m_list(std::move(list))
    , m_id(id)
{ }

Subscription::Subscription(Subscription &&other) noexcept
    : m_list(std::move(other.m_list))
    , m_id(std::exchange(other.m_id, 0))
{ }

Subscription &Subscription::operator=(Subscription &&other) noexcept
{
    if (this != &other) {
        // Without this the entry held so far would stay in its list with no handle left to remove
        // it.
        cancel();
        m_list = std::move(other.m_list);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

Subscription::~Subscription()
{
    cancel();
}

void Subscription::cancel()
{
    if (auto list = m_list.lock())
        list->remove(m_id);
    m_list.reset();
    m_id = 0;
}

bool Subscription::isActive() const
{
    return m_id != 0 && !m_list.expired();
}

} // namespace datamodel
