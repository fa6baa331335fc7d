#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

struct Sprite;

enum class ImageType { Simple, Filled };

// Written by name in data: "Simple" or "Filled".
template <>
struct FieldCodec<ImageType> {
    static void Read(const nlohmann::json& j, ImageType& v, LoadContext& ctx);
};

// A sprite stretched over the rectangle, or a plain colour without one. Filled shows the
// left fillAmount of it (0..1), cropping the picture rather than squeezing it. (In data the
// kind is "imageType": "type" names the component.)
class Image final : public Graphic {
public:
    using Type = ImageType;
    std::string sprite;
    Type imageType = Type::Simple;
    float fillAmount = 1;

    void DrawUi(DrawContext& ctx, const Canvas& canvas) override;

    static void Reflect(Reflection<Image>& r) {
        r.base<Graphic>()
            .field("sprite", &Image::sprite)
            .field("imageType", &Image::imageType)
            .field("fillAmount", &Image::fillAmount);
    }
};

}  // namespace engine
