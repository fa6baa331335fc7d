/*
 * Draws a frame as batches of textured quads. Begin picks the filter and texel density from the
 * renderer's scale, the draw calls find or upload a texture and pass through Quad, and End sends
 * the last batch. Sprites live in atlas pages that last until the density changes, while pictures
 * given to DrawImage have their own textures, dropped after a frame that does not use them. A
 * batch ends when the texture or clip changes or it is full, which keeps the drawing order.
 */
#include "engine/render/SdlPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Svg.h"
#include "engine/render/Texts.h"

namespace engine {

namespace {
constexpr int kPageSide = 2048;
constexpr int kPadding = 1;
constexpr std::size_t kBatchQuads = 8192;
// Texel densities pictures are made at: the least of these at or above the output's scale.
constexpr float kDetails[] = {1, 1.5f, 2, 3, 4};

// The 0.02 of slack keeps a scale just over a step from jumping to the next: 1.51 still gives 1.5,
// 1.6 gives 2, and beyond the last step it stays 4.
float DetailFor(float scale) {
    for (float d : kDetails)
        if (d >= scale - 0.02f) return d;
    return kDetails[std::size(kDetails) - 1];
}

SDL_Color ToSdl(Color c) {
    auto b = [](float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}
}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, int width, int height, Log& log)
    : Painter(width, height), renderer_(renderer), log_(log) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0)
        maxTexture_ = std::min(info.max_texture_width, info.max_texture_height);
    // Pages are square, so the smaller of the two limits counts, capped at kPageSide even where
    // the renderer allows more.
    maxTexture_ = std::min(maxTexture_, kPageSide);
    // Room for a full batch, four vertices and six indices a quad; Quad flushes at that size, so
    // the vectors need not grow.
    vertices_.reserve(kBatchQuads * 4);
    indices_.reserve(kBatchQuads * 6);
}

SdlPainter::~SdlPainter() {
    for (auto& p : pages_) SDL_DestroyTexture(p.texture);
    for (auto& [k, d] : dynamic_) SDL_DestroyTexture(d.texture);
}

void SdlPainter::Begin(Color background) {
    ++frame_;
    calls_ = 0;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    UseScaleMode(std::fabs(sx - 1) < 1e-3f && std::fabs(sy - 1) < 1e-3f ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // The larger axis decides, so neither direction is drawn from too few texels.
    UseDetail(DetailFor(std::max(sx, sy)));
    SDL_Color c = ToSdl(background);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_.reset();
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlPainter::SetClip(const std::optional<PixelRect>& clip) {
    // An unchanged clip returns early so that it does not split the batch.
    if (clip == clip_) return;
    // The batch so far was meant for the old clip.
    Flush();
    clip_ = clip;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Under the logical size the clip is in logical pixels, as the quads are.
    const SDL_Rect r{clip->x, clip->y, std::max(0, clip->width), std::max(0, clip->height)};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlPainter::End() {
    // Must come before the clip is lifted, or the last quads would be drawn unclipped.
    Flush();
    if (clip_) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        clip_.reset();
    }
    lastCalls_ = calls_;
    for (auto it = dynamic_.begin(); it != dynamic_.end();) {
        if (it->second.frame != frame_) {
            SDL_DestroyTexture(it->second.texture);
            it = dynamic_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlPainter::UseScaleMode(SDL_ScaleMode mode) {
    if (mode == scaleMode_) return;
    scaleMode_ = mode;
    // The scale mode belongs to each texture, so those already made are switched here; Upload
    // gives new ones the current mode.
    for (auto& p : pages_) SDL_SetTextureScaleMode(p.texture, mode);
    for (auto& [k, d] : dynamic_) SDL_SetTextureScaleMode(d.texture, mode);
}

// A new density: every sprite is made again as it is drawn, into a fresh atlas.
void SdlPainter::UseDetail(float detail) {
    if (detail == detail_) return;
    detail_ = detail;
    for (auto& p : pages_) SDL_DestroyTexture(p.texture);
    pages_.clear();
    // Slots hold page indices and are keyed by bitmap address, so they have to go together with
    // the pages and the detailed bitmaps.
    slots_.clear();
    detailed_.clear();
}

const Bitmap& SdlPainter::ImageOf(const Sprite& sprite) {
    if (detail_ == 1 || sprite.source.empty()) return *sprite.image;
    // The entry starts as the sprite's own image, so a failed rasterising falls back to it and is
    // not tried again until the density changes.
    auto [it, added] = detailed_.try_emplace(&sprite, sprite.image);
    if (added) {
        // No finer than one page can hold.
        const int side = std::max(sprite.image->width, sprite.image->height);
        // With a 2048 limit, a sprite 1500 wide at density 3 is made at about 1.37 instead.
        const float detail = std::min(detail_, float(maxTexture_) / float(std::max(side, 1)));
        std::string error;
        if (detail > 1) {
            if (auto finer = RasteriseSvg(sprite.source, detail, error))
                it->second = std::make_shared<const Bitmap>(std::move(*finer));
            else
                log_.Write(std::string(texts::kSpriteFailed) + " '" + sprite.name + "' finer: " + error,
                           LogLevel::Warning);
        }
    }
    return *it->second;
}

SDL_Texture* SdlPainter::Upload(const Bitmap& image) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!t) {
        log_.Write(std::string(texts::kTextureFailed) + ": " + SDL_GetError(), LogLevel::Warning);
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, scaleMode_);
    // The pitch is width * 4 because rows of 32-bit pixels follow each other without gaps.
    SDL_UpdateTexture(t, nullptr, image.pixels.data(), image.width * 4);
    return t;
}

const SdlPainter::Slot* SdlPainter::SlotOf(const Bitmap& image) {
    const Bitmap* img = &image;
    if (auto it = slots_.find(img); it != slots_.end()) return it->second.page >= 0 ? &it->second : nullptr;
    Slot slot;
    // The padding leaves a free texel to the right and below, so filtering at a sprite's edge does
    // not mix in its neighbour.
    int w = img->width + kPadding, h = img->height + kPadding;
    if (w > maxTexture_ || h > maxTexture_) {
        // Too big to share a page: a page of its own.
        Page p;
        p.texture = Upload(*img);
        p.width = img->width;
        p.height = img->height;
        if (p.texture) {
            pages_.push_back(p);
            slot = {int(pages_.size()) - 1, 0, 0, img->width, img->height};
        }
        return &(slots_[img] = slot);
    }
    // Fills a page in shelves, left to right, each as tall as its tallest sprite. Images of 100x50
    // and 60x80 go to (0,0) and (101,0) and make the shelf 81 high; the first one that no longer
    // fits across starts at (0,81).
    auto place = [&](Page& p) {
        if (p.x + w > p.width) {
            p.shelfY += p.shelfH;
            p.x = 0;
            p.shelfH = 0;
        }
        if (p.shelfY + h > p.height) return false;
        slot.x = p.x;
        slot.y = p.shelfY;
        p.x += w;
        p.shelfH = std::max(p.shelfH, h);
        return true;
    };
    int page = -1;
    for (std::size_t i = 0; i < pages_.size() && page < 0; ++i)
        if (pages_[i].width == maxTexture_ && place(pages_[i])) page = int(i);
    if (page < 0) {
        Bitmap clear(maxTexture_, maxTexture_);
        Page p;
        p.texture = Upload(clear);
        p.width = p.height = maxTexture_;
        if (!p.texture) return &(slots_[img] = slot);
        pages_.push_back(p);
        page = int(pages_.size()) - 1;
        // Cannot fail on an empty page, since anything larger than a page was handled above.
        place(pages_.back());
    }
    slot.page = page;
    slot.w = img->width;
    slot.h = img->height;
    SDL_Rect r{slot.x, slot.y, slot.w, slot.h};
    SDL_UpdateTexture(pages_[std::size_t(page)].texture, &r, img->pixels.data(), img->width * 4);
    return &(slots_[img] = slot);
}

void SdlPainter::DrawSprite(const Sprite& sprite, const Corners& at, const Corners& uv, Color tint) {
    const Slot* s = SlotOf(ImageOf(sprite));
    if (!s) return;
    const Page& p = pages_[std::size_t(s->page)];
    Corners mapped;
    // Maps the sprite's 0 to 1 range into its slot on the page: u 0.5 in a slot at x 101, 60 wide,
    // on a 2048 page gives 131/2048.
    for (std::size_t i = 0; i < 4; ++i)
        mapped[i] = {(float(s->x) + uv[i].x * float(s->w)) / float(p.width),
                     (float(s->y) + uv[i].y * float(s->h)) / float(p.height)};
    Quad(p.texture, at, mapped, tint);
}

void SdlPainter::DrawImage(const std::shared_ptr<const Bitmap>& image, const Corners& at, const Corners& uv,
                           Color tint) {
    if (!image || image->empty()) return;
    Dynamic& d = dynamic_[image.get()];
    // The weak reference tells a reused address from the same picture without keeping it alive.
    // The same Bitmap is not uploaded twice, so changed pixels need a new one.
    if (d.image.lock() != image) {
        // A new picture, or a new one at the address of a dropped one.
        if (d.texture) SDL_DestroyTexture(d.texture);
        d.texture = Upload(*image);
        d.image = image;
    }
    // Marks the texture as used, which spares it from the sweep in End.
    d.frame = frame_;
    if (d.texture) Quad(d.texture, at, uv, tint);
}

void SdlPainter::Fill(const Corners& at, Color color) { Quad(nullptr, at, kWholeImage, color); }

void SdlPainter::Quad(SDL_Texture* texture, const Corners& at, const Corners& uv, Color tint) {
    // SDL reads an empty clip as none at all.
    if (tint.a <= 0 || (clip_ && (clip_->width <= 0 || clip_->height <= 0))) return;
    // Only neighbouring quads of one texture share a call: textures A, B, A take three calls,
    // because merging the two A quads would change what covers what.
    if (texture != batchTexture_ || vertices_.size() >= kBatchQuads * 4) Flush();
    batchTexture_ = texture;
    SDL_Color c = ToSdl(tint);
    int base = int(vertices_.size());
    for (std::size_t i = 0; i < 4; ++i) vertices_.push_back({{at[i].x, at[i].y}, c, {uv[i].x, uv[i].y}});
    // Two triangles share the diagonal from corner 0 to corner 2; the second quad of a batch, with
    // base 4, gets 4 5 6 and 4 6 7.
    for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
}

void SdlPainter::Flush() {
    // An empty batch makes no call and is not counted, so flushing twice in a row is harmless.
    if (!vertices_.empty()) {
        SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                           int(indices_.size()));
        ++calls_;
    }
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
}

}  // namespace engine
