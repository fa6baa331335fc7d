#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <SDL2/SDL_ttf.h>

namespace engine {

class Log;

// Font files in fallback order: the first face that has a glyph draws it.
struct FontFiles {
    std::vector<std::filesystem::path> regular;
    std::vector<std::filesystem::path> bold;  // same order; a missing one is drawn as synthetic bold
};

// SDL_ttf fonts opened lazily per face, size and weight.
class FontLibrary {
public:
    FontLibrary(FontFiles files, Log& log);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    static FontFiles Load(const std::filesystem::path& fontsJson, Log& log);  // assets/fonts.json

    int faceCount() const { return int(files_.regular.size()); }
    int FaceFor(char32_t codepoint);               // 0 when no face has it
    TTF_Font* Get(int face, int size, bool bold);  // null when the file cannot be opened

    static constexpr int kMinSize = 4;
    static constexpr int kMaxSize = 200;       // of a text, in pixels of the logical screen
    static constexpr int kMaxPixelSize = 800;  // of the glyphs drawn for it, four texels a pixel

private:
    TTF_Font* Open(const std::filesystem::path& file, int size);
    FontFiles files_;
    Log& log_;
    bool ready_ = false;
    std::map<std::tuple<int, int, bool>, TTF_Font*> open_;
    std::map<char32_t, int> faceOf_;
    std::vector<bool> reported_;
};

}  // namespace engine
