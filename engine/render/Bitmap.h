#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A CPU-side picture: 0xAARRGGBB pixels with straight alpha, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), pixels(std::size_t(w) * std::size_t(h), 0) {}
    std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    std::uint32_t& At(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace engine
