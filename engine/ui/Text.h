#pragma once

#include <memory>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A UI label: wraps at its rectangle's width and sits in it by alignment. Rich-text tags
// (<color=#rrggbb>, <b>, <size=N>) apply unless supportRichText is off.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 24;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;

    void DrawUi(DrawContext& ctx, const Canvas& canvas) override;

    static void Reflect(Reflection<Text>& r) {
        r.base<Graphic>()
            .field("text", &Text::text)
            .field("fontSize", &Text::fontSize)
            .field("alignment", &Text::alignment)
            .field("supportRichText", &Text::supportRichText);
    }

private:
    TextCache pictures_;
};

}  // namespace engine
