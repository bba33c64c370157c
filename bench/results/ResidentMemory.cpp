#include "ResidentMemory.h"

#include <QFile>

namespace {

// A "Name:   1234 kB" line of /proc/self/status, in bytes.
long long statusField(const QByteArray &name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

} // namespace

namespace ResidentMemory {

long long current()
{
    return statusField("VmRSS");
}

long long peak()
{
    return statusField("VmHWM");
}

bool resetPeak()
{
    // "5" resets the peak resident size to the present one (Linux 4.0 and later).
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

} // namespace ResidentMemory
