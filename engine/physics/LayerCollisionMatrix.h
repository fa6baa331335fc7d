#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

// Which pairs of layers (0..31) never touch; by default every pair does.
class LayerCollisionMatrix {
public:
    static constexpr int kLayers = 32;

    static bool ValidLayer(int layer) { return layer >= 0 && layer < kLayers; }

    void Ignore(int a, int b);
    bool Collides(int a, int b) const { return !((ignore_[std::size_t(a)] >> b) & 1u); }
    // True while no pair is ignored, so layers need not be read at all.
    bool allTouch() const { return allTouch_; }

    // {"ignoreLayerCollisions": [[a, b], ...]}; throws DataError naming the file and the JSON path.
    static LayerCollisionMatrix FromJson(const nlohmann::json& doc, const std::string& file);

private:
    std::array<std::uint32_t, kLayers> ignore_{};
    bool allTouch_ = true;
};

}  // namespace engine
