#pragma once

#include <cstddef>

// The benchmark binary replaces the global operator new and delete with versions that count
// what is requested and released, so that a benchmark can tell the heap bytes an object
// takes (Qt's own buffers, which come from malloc, are not seen by these counters).
namespace CountingAllocator {

struct Totals
{
    std::size_t allocations = 0;
    std::size_t bytesRequested = 0;
    std::size_t bytesReleased = 0;

    std::size_t bytesInUse() const { return bytesRequested - bytesReleased; }
};

Totals totals();

} // namespace CountingAllocator
