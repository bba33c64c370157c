/*
 * Looks up a fault by its exact, case-sensitive name in a table built on the first call.
 */
#include "Fault.h"

#include <QHash>

namespace standin {

std::optional<Fault> faultFromName(const QString &name)
{
    static const QHash<QString, Fault> faults = {
        {"none", Fault::None},
        {"refuseConnection", Fault::RefuseConnection},
        {"neverAnswer", Fault::NeverAnswer},
        {"http500", Fault::Http500},
        {"garbageBody", Fault::GarbageBody},
        {"truncatedBody", Fault::TruncatedBody},
        {"hugeBody", Fault::HugeBody},
        {"slowAnswer", Fault::SlowAnswer},
        {"dripBody", Fault::DripBody},
    };
    const auto found = faults.constFind(name);
    // An unknown name gives an empty optional, which differs from "none", a valid name that yields
    // Fault::None.
    if (found == faults.cend())
        return std::nullopt;
    return *found;
}

} // namespace standin
