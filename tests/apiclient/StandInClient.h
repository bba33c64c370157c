#pragma once

#include "StandInService.h"
#include "core/network/CallFault.h"
#include "core/network/NetworkAccess.h"
#include "core/network/PendingCallHolder.h"
#include "core/service/OrvaneMobileAPI.h"

#include <QEventLoop>
#include <QTimer>
#include <QVariant>

#include <memory>
#include <optional>

// What a holder announced for one call: its answer or its fault, or neither when nothing
// came in time.
struct Outcome
{
    bool arrived = false;
    QVariant answer;
    std::optional<CallFault> fault;
};

// Hands the call to the holder, as a screen does, and waits for what the holder announces.
inline Outcome await(PendingCallHolder &holder, PendingCall *call, int timeoutMs = 15000)
{
    Outcome outcome;
    QEventLoop loop;
    QObject listening;
    QObject::connect(&holder, &PendingCallHolder::result, &listening, [&](const QVariant &answer) {
        outcome = {true, answer, std::nullopt};
        loop.quit();
    });
    QObject::connect(&holder, &PendingCallHolder::fault, &listening, [&](const CallFault &fault) {
        outcome = {true, QVariant(), fault};
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    holder.hold(call);
    loop.exec();
    return outcome;
}

// The stand-in service on 127.0.0.1 and a client that trusts its certificate authority.
struct StandInClient
{
    standin::StandInService service;
    NetworkAccess network;
    std::unique_ptr<OrvaneMobileAPI> api;

    bool start()
    {
        if (!service.start() || !network.addCaCertificates(service.caCertificateFile()))
            return false;
        api = std::make_unique<OrvaneMobileAPI>(&network, service.apiOrigin());
        return true;
    }
};
