/*
 * Loads sprites on demand and remembers the outcome for each name, failures included. Find answers
 * from the map and calls Load only on a miss; Load checks the name, reads the optional settings,
 * then rasterises the SVG at its own size. A problem at any of these steps goes through one helper
 * that logs a warning and gives null.
 */
#include "engine/render/SpriteLibrary.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/render/Svg.h"
#include "engine/render/Texts.h"

namespace engine {

bool SpriteLibrary::IsValidName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    // Looks for two dots anywhere, not just as a whole path part: "a..b" and "../a" are both
    // refused, while "ui/icon.small" passes.
    if (name.find("..") != std::string_view::npos || name.find("//") != std::string_view::npos) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
                  c == '/' || c == '.';
        if (!ok) return false;
    }
    return true;
}

const Sprite* SpriteLibrary::Find(std::string_view name) {
    auto it = sprites_.find(name);
    if (it != sprites_.end()) return it->second.get();
    std::string key(name);
    auto sprite = Load(key);
    // A null from Load is stored too, so a broken sprite is not read or logged again. The map owns
    // sprites through pointers, so addresses handed out stay valid as it grows.
    return sprites_.emplace(std::move(key), std::move(sprite)).first->second.get();
}

std::unique_ptr<Sprite> SpriteLibrary::Load(const std::string& name) {
    auto fail = [&](const std::string& why) {
        log_.Write(std::string(texts::kSpriteFailed) + " '" + name + "': " + why, LogLevel::Warning);
        return nullptr;
    };
    if (!IsValidName(name)) return fail("not a sprite name");
    auto sprite = std::make_unique<Sprite>();
    sprite->name = name;
    std::filesystem::path side = folder_ / (name + ".json");
    if (std::filesystem::exists(side)) {
        try {
            std::ifstream in(side);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            nlohmann::json j = Assets::Parse(text, side.string());
            if (!j.is_object()) return fail(side.string() + ": expected an object");
            for (auto it = j.begin(); it != j.end(); ++it) {
                const auto& v = it.value();
                // Zero or a negative number fails this test and ends in the bad-field branch, so
                // Sprite::size() never divides by zero.
                if (it.key() == "pixelsPerUnit" && v.is_number() && v.get<float>() > 0) {
                    sprite->pixelsPerUnit = v.get<float>();
                } else if (it.key() == "pivot" && v.is_array() && v.size() == 2 && v[0].is_number() &&
                           v[1].is_number()) {
                    sprite->pivot = {v[0].get<float>(), v[1].get<float>()};
                } else {
                    return fail(side.string() + ": bad field '" + it.key() + "'");
                }
            }
        } catch (const std::exception& e) {
            return fail(e.what());
        }
    }
    std::string error;
    sprite->source = folder_ / (name + ".svg");
    auto image = RasteriseSvg(sprite->source, 1.0f, error);
    if (!image) return fail(error);
    sprite->image = std::make_shared<const Bitmap>(std::move(*image));
    return sprite;
}

}  // namespace engine
