/*
 * Funnels the replaced operators through one pair of functions: allocate() stores the size ahead
 * of the block and adds to the totals, release() reads that size back and frees. totals() hands
 * out a copy, so a benchmark subtracts two snapshots taken around the code it measures.
 */
#include "CountingAllocator.h"

#include <cstdlib>
#include <new>

namespace {

// The size of each block is kept in front of it, so that unsized deletes count too.
constexpr std::size_t header = alignof(std::max_align_t);

// Constant-initialized, so allocations made by static constructors elsewhere are counted too.
CountingAllocator::Totals counted;

void *allocate(std::size_t size)
{
    // With a 16-byte header, a request for 24 bytes mallocs 40 but counts 24; offsetting by the
    // maximum alignment keeps the returned pointer aligned.
    void *block = std::malloc(size + header);
    if (!block)
        throw std::bad_alloc();
    *static_cast<std::size_t *>(block) = size;
    ++counted.allocations;
    counted.bytesRequested += size;
    return static_cast<char *>(block) + header;
}

void release(void *pointer) noexcept
{
    if (!pointer)
        return;
    // The pointer must come from allocate(), as the size is read from just before it.
    void *block = static_cast<char *>(pointer) - header;
    counted.bytesReleased += *static_cast<std::size_t *>(block);
    std::free(block);
}

} // namespace

CountingAllocator::Totals CountingAllocator::totals()
{
    return counted;
}

void *operator new(std::size_t size)
{
    return allocate(size);
}

void *operator new[](std::size_t size)
{
    return allocate(size);
}

void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    // An exception leaving a noexcept function would end the program.
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}

void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}

void operator delete(void *pointer) noexcept
{
    release(pointer);
}

void operator delete[](void *pointer) noexcept
{
    release(pointer);
}

// The size passed in is ignored; the stored one is counted.
void operator delete(void *pointer, std::size_t) noexcept
{
    release(pointer);
}

void operator delete[](void *pointer, std::size_t) noexcept
{
    release(pointer);
}
