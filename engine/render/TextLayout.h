#pragma once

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
    bool operator==(const TextRequest&) const = default;
};

// Lays out and draws text (rich-text tags understood) into a picture just big enough for it.
// Characters the first font lacks come from the next font that has them. Null for no ink.
std::shared_ptr<const Bitmap> RenderText(FontLibrary& fonts, const TextRequest& request);

}  // namespace engine
