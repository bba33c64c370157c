#pragma once

#include <memory>

namespace datamodel {

// What a subscription handle needs of the list of subscribers it belongs to.
class SubscriberListBase
{
public:
    virtual ~SubscriberListBase() = default;
    virtual void remove(int id) = 0;
};

// The handle of one subscription to an event source. The subscription lasts as long as the
// handle (or until cancel()); the handle may outlive its source, which then simply is gone.
// Movable, not copyable.
class [[nodiscard]] Subscription
{
public:
    Subscription() = default;
    Subscription(std::weak_ptr<SubscriberListBase> list, int id);
    Subscription(Subscription &&other) noexcept;
    Subscription &operator=(Subscription &&other) noexcept;
    Subscription(const Subscription &) = delete;
    Subscription &operator=(const Subscription &) = delete;
    ~Subscription();

    void cancel();
    // True while the handle holds a subscription whose source still exists.
    bool isActive() const;

private:
    std::weak_ptr<SubscriberListBase> m_list;
    int m_id = 0;
};

} // namespace datamodel
