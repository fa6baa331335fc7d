/*
 * Turns an SVG file into a straight-alpha bitmap: the file is read whole, parsed by librsvg,
 * rendered through cairo and converted pixel by pixel. Each early return fills in error first, and
 * the owning pointers release the library objects on every path.
 */
#include "engine/render/Svg.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>

namespace engine {

namespace {
constexpr int kMaxSide = 4096;

struct GObjectFree {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoFree {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// Frees the error it is given, so the pointer must not be used afterwards; the message is copied
// out first. Null gives "unknown error".
std::string TakeError(GError* e) {
    std::string m = e && e->message ? e->message : "unknown error";
    if (e) g_error_free(e);
    return m;
}
}  // namespace

std::optional<Bitmap> RasteriseSvg(const std::filesystem::path& file, float scale, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    GError* gerr = nullptr;
    std::unique_ptr<RsvgHandle, GObjectFree> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), gsize(bytes.size()), &gerr));
    if (!handle) {
        error = file.string() + ": " + TakeError(gerr);
        return std::nullopt;
    }
    gdouble w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &w, &h)) {
        error = file.string() + ": the svg element needs a width and a height";
        return std::nullopt;
    }
    // Rounds to whole pixels: 10.4 wide at scale 2 gives 21. A side that rounds to 0 is refused
    // below.
    int pw = int(std::lround(w * scale)), ph = int(std::lround(h * scale));
    if (pw < 1 || ph < 1 || pw > kMaxSide || ph > kMaxSide) {
        error = file.string() + ": size out of range";
        return std::nullopt;
    }
    std::unique_ptr<cairo_surface_t, SurfaceFree> surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph));
    std::unique_ptr<cairo_t, CairoFree> cr(cairo_create(surface.get()));
    RsvgRectangle viewport{0, 0, double(pw), double(ph)};
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &gerr)) {
        error = file.string() + ": " + TakeError(gerr);
        return std::nullopt;
    }
    // Cairo must finish pending drawing before the pixels are read directly.
    cairo_surface_flush(surface.get());

    // Cairo's pixels are premultiplied; textures blend straight alpha.
    Bitmap out(pw, ph);
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < ph; ++y) {
        // Rows are stepped by stride, which may exceed pw * 4; each pixel is a native 32-bit word
        // with alpha in the top byte.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        for (int x = 0; x < pw; ++x) {
            std::uint32_t p = row[x];
            std::uint32_t a = p >> 24;
            if (a == 0) {
                out.At(x, y) = 0;
                continue;
            }
            // Divides by alpha with rounding: c 64 at alpha 128 gives (16320 + 64) / 128 = 128.
            // The cap keeps a channel from spilling into its neighbour when the parts are joined.
            auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
            out.At(x, y) = (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) | un(p & 255);
        }
    }
    return out;
}

}  // namespace engine
