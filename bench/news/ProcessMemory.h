#pragma once

// The resident memory of this process, from Linux's /proc (the benchmark runs on the
// development machine only).
namespace ProcessMemory {

// Resident set size now, in bytes; 0 when unknown.
long long residentBytes();
// The highest resident set size since the process started or since resetPeak(), in bytes.
long long peakResidentBytes();
// Starts a new peak from the current size; false when the system does not allow it.
bool resetPeak();

} // namespace ProcessMemory
