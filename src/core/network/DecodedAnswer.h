#pragma once

#include "core/network/CallFault.h"

#include <QVariant>

#include <variant>

// What a decoder makes of an answer's body: the answer, or the fault that refuses the body
// (unreadable, or too large to hold).
using DecodedAnswer = std::variant<QVariant, CallFault>;

// The fault of a refused body; null for an answer.
inline const CallFault *refusalOf(const DecodedAnswer &decoded)
{
    return std::get_if<CallFault>(&decoded);
}
// It points into the answer, which must outlive it.
const CallFault *refusalOf(DecodedAnswer &&) = delete;
