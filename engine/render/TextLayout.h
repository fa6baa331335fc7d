#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/RichText.h"
#include "engine/render/TextAnchor.h"

namespace engine {

class FontLibrary;

struct TextRequest {
    std::string text;
    TextStyle style;
    TextAnchor alignment = TextAnchor::UpperLeft;  // lines align left, centre or right
    int maxWidth = 0;                              // pixels; 0: break only at newlines
    bool rich = true;                              // false: tags are plain text
    float scale = 1;                               // texels to a pixel of the sizes and width above
    bool operator==(const TextRequest&) const = default;
};

// Lays out and draws text (rich-text tags understood) into a picture just big enough for it, at
// `scale` texels to a pixel (its picture is then that much larger). Characters the first font
// lacks come from the next font that has them. Null for no ink.
std::shared_ptr<const Bitmap> RenderText(FontLibrary& fonts, const TextRequest& request);

// The pictures of one text for its last two requests, laid out again only for a new one: a
// window at another pixel density than the capture asks for two every frame.
class TextCache {
public:
    // Null for an empty text or no ink.
    const std::shared_ptr<const Bitmap>& Get(FontLibrary& fonts, const TextRequest& want);

private:
    struct Entry {
        TextRequest request;
        std::shared_ptr<const Bitmap> image;
        bool filled = false;
    };
    std::array<Entry, 2> entries_;
    std::size_t next_ = 0;
};

}  // namespace engine
