#pragma once

#include <QString>
#include <optional>

namespace standin {

// What the stand-in does to one operation's answer. With RefuseConnection, NeverAnswer and
// Http500 the operation is not carried out; with the others it is, and only its answer
// is spoiled.
enum class Fault {
    None,
    RefuseConnection, // the connection is closed without an answer once the request is read
    NeverAnswer, // the request is read and the connection held open with no answer
    Http500, // status 500 with a short HTML body
    GarbageBody, // status 200, the usual content type, a body that is neither JSON nor XML
    TruncatedBody, // the usual answer's full length is announced, half is sent, then close
    HugeBody, // the usual answer padded with trailing white space to the huge-body size
    SlowAnswer, // the usual answer after the slow-answer delay
    DripBody, // the head of the usual answer at once, then its body a byte per drip pause
};

// "refuseConnection", "neverAnswer", "http500", ... as in the command-line option --fault.
std::optional<Fault> faultFromName(const QString &name);

} // namespace standin
