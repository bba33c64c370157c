#pragma once

#include "core/network/CallFault.h"

// How many more entities, collection items or values one answer may make. Every decoder of
// outside answers counts what it makes against one, so that an answer small on the wire
// cannot grow huge in memory (a million empty objects): past the budget it stops at once and
// the call fails as too large.
class EntityBudget
{
public:
    explicit EntityBudget(int limit)
        : m_left(limit)
    { }

    // Counts one more; false, and exceeded() from then on, once the budget is spent.
    bool spend()
    {
        if (m_left == 0) {
            m_exceeded = true;
            return false;
        }
        --m_left;
        return true;
    }
    bool exceeded() const { return m_exceeded; }

    // The fault of a body that made no answer: too large when the budget ran out, else
    // unreadable.
    CallFault refusal() const
    {
        return {m_exceeded ? CallFault::Kind::AnswerTooLarge : CallFault::Kind::UnreadableAnswer};
    }

private:
    int m_left;
    bool m_exceeded = false;
};
