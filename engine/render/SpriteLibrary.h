#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

class Log;

// Sprites by name: assets/sprites/NAME.svg, with an optional NAME.json beside it
// ({"pixelsPerUnit": 100, "pivot": [0.5, 0.5]}). Each is rasterised once, on first use.
class SpriteLibrary {
public:
    SpriteLibrary(std::filesystem::path folder, Log& log) : folder_(std::move(folder)), log_(log) {}

    // Null, with one log line per name, for a sprite that is missing or cannot be read.
    const Sprite* Find(std::string_view name);
    static bool IsValidName(std::string_view name);

private:
    std::unique_ptr<Sprite> Load(const std::string& name);
    std::filesystem::path folder_;
    Log& log_;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;  // null: failed
};

}  // namespace engine
