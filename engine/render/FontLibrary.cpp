/*
 * Reads the list of font files, opens fonts on demand and picks a face for each code point. Load
 * builds the list for the constructor, FaceFor turns a character into a face index, and Get turns
 * that index into an open font. Both lookups remember their answers, failures included, so a
 * missing file or glyph is searched for once.
 */
#include "engine/render/FontLibrary.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/render/Texts.h"

namespace engine {

FontLibrary::FontLibrary(FontFiles files, Log& log) : files_(std::move(files)), log_(log) {
    // Pads the bold list with empty paths so that a valid face index is valid in both lists.
    files_.bold.resize(files_.regular.size());
    reported_.assign(files_.regular.size() * 2, false);
    ready_ = TTF_Init() == 0;
    if (!ready_) log_.Write(std::string(texts::kFontsUnavailable) + ": " + TTF_GetError(), LogLevel::Warning);
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed before TTF_Quit; failed opens are stored as null.
    for (auto& [k, f] : open_)
        if (f) TTF_CloseFont(f);
    if (ready_) TTF_Quit();
}

FontFiles FontLibrary::Load(const std::filesystem::path& fontsJson, Log& log) {
    FontFiles out;
    try {
        std::ifstream in(fontsJson);
        if (!in) throw std::runtime_error("cannot read " + fontsJson.string());
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        nlohmann::json j = Assets::Parse(text, fontsJson.string());
        for (const auto& face : j.at("faces")) {
            out.regular.emplace_back(face.at("regular").get<std::string>());
            out.bold.emplace_back(face.contains("bold") ? face.at("bold").get<std::string>() : std::string());
        }
    } catch (const std::exception& e) {
        // Faces read before the error stay in the result, so a bad entry costs only itself and
        // those after it.
        log.Write(std::string(texts::kFontsUnavailable) + ": " + e.what(), LogLevel::Warning);
    }
    return out;
}

TTF_Font* FontLibrary::Open(const std::filesystem::path& file, int size) {
    if (file.empty()) return nullptr;
    return TTF_OpenFont(file.c_str(), size);
}

TTF_Font* FontLibrary::Get(int face, int size, bool bold) {
    if (!ready_ || face < 0 || face >= faceCount()) return nullptr;
    size = std::clamp(size, kMinSize, kMaxPixelSize);
    // The key holds the clamped size, so requests for sizes 1 and 4 share one font.
    auto key = std::make_tuple(face, size, bold);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    TTF_Font* f = nullptr;
    if (bold) f = Open(files_.bold[std::size_t(face)], size);
    if (!f) {
        f = Open(files_.regular[std::size_t(face)], size);
        if (f && bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    }
    // One warning per face and weight, whatever the size: face 1 in bold uses slot 3.
    if (!f && !reported_[std::size_t(face) * 2 + bold]) {
        reported_[std::size_t(face) * 2 + bold] = true;
        log_.Write(
            std::string(texts::kFontFailed) + " " + files_.regular[std::size_t(face)].string() + ": " + TTF_GetError(),
            LogLevel::Warning);
    }
    return open_[key] = f;
}

int FontLibrary::FaceFor(char32_t cp) {
    // ASCII goes to the first face without a check or a map entry.
    if (cp < 0x80) return 0;
    if (auto it = faceOf_.find(cp); it != faceOf_.end()) return it->second;
    int found = 0;
    for (int i = 0; i < faceCount(); ++i) {
        // The size is arbitrary here, since it does not affect which glyphs a face has.
        TTF_Font* f = Get(i, 16, false);
        if (f && TTF_GlyphIsProvided32(f, Uint32(cp))) {
            found = i;
            break;
        }
    }
    return faceOf_[cp] = found;
}

}  // namespace engine
