#pragma once

// Resident memory of this process, from Linux's /proc (this benchmark runs on the
// development machine only).
namespace ResidentMemory {

// Resident set size now, in bytes (0 when unknown).
long long current();
// The peak resident set size since the last resetPeak(), in bytes (0 when unknown).
long long peak();
// Starts a new peak from the present size; false when the system does not allow it.
bool resetPeak();

} // namespace ResidentMemory
