#pragma once

#include <algorithm>
#include <cstddef>

namespace engine {

// Makes room for n elements with as many again to spare, so a list sized afresh in every step
// (resize, assign) allocates only when it passes twice its last high.
template <class V>
void Room(V& v, std::size_t n) {
    if (v.capacity() < n) v.reserve(std::max<std::size_t>(2 * n, 64));
}

}  // namespace engine
