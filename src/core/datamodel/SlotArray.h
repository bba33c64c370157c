#pragma once

namespace datamodel {

// N values of one kind, each starting at its default; without values it takes no room at all
// in the object that holds it (as a [[no_unique_address]] member).
template<class T, int N>
struct SlotArray
{
    T values[N] {};
    T *data() { return values; }
    const T *data() const { return values; }
    T &operator[](int index) { return values[index]; }
    const T &operator[](int index) const { return values[index]; }
};

template<class T>
struct SlotArray<T, 0>
{
    T *data() { return nullptr; }
    const T *data() const { return nullptr; }
};

} // namespace datamodel
