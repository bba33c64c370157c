#pragma once

#include "core/network/PendingCall.h"

#include <QString>
#include <QStringList>

// One row of a service client's operation table: how an operation travels and how its answer
// is decoded. Both clients build their tables of these and look a row up by the operation's
// name at each call.
struct ServiceOperation
{
    enum class Method { Get, PostForm };

    Method method = Method::Get;
    // Follows the client's origin; for a client without one it is the whole address. "{name}"
    // stands for the argument of that name.
    QString address;
    // In the order of the method's parameters. Those not named in the address travel as form
    // fields: the query of a GET, the body of a POST.
    QStringList argumentNames;
    // Turns the answer's body into the answer.
    PendingCall::Decoder decoder;
};
