/*
 * Lays text out and paints it into one bitmap, with a two-slot cache in front. RenderText turns
 * the text into styled runs, cuts these into tokens that each need a single font, measures and
 * wraps the tokens into lines, and sizes the bitmap from the lines before drawing them. Tokens
 * refer to their run by index, so the list of runs must keep its order from the first cut to the
 * last drawn piece.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/FontLibrary.h"

namespace engine {

namespace {

constexpr int kMaxSide = 4096;

// Decodes one UTF-8 sequence at s[i]; malformed bytes read as U+FFFD, one byte each.
char32_t NextCodepoint(const std::string& s, std::size_t& i) {
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    // The lead byte's top bits give the length: 0xE2 starts three bytes, while a stray
    // continuation byte such as 0x82 matches nothing and gives 0.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + std::size_t(len) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < len; ++k) {
        unsigned char n = b(i + std::size_t(k));
        if ((n >> 6) != 2) {
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E2 82 AC builds 0x2, 0x82, then 0x20AC.
        cp = (cp << 6) | (n & 0x3F);
    }
    i += std::size_t(len);
    return cp;
}

bool BreaksAnywhere(char32_t cp) { return cp >= 0x2E80; }  // CJK and beyond: a line may break at every character

struct Token {
    std::string text;
    int run = 0;
    int face = 0;
    bool space = false;
    bool word = false;  // part of a run of letters that breaks only as a whole
    int width = 0;
};

struct Line {
    std::vector<Token> tokens;
    int width = 0;
    int ascent = 0, descent = 0;
};

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// Straight-alpha "over" of a white glyph picture tinted by colour.
void Composite(Bitmap& dst, const SDL_Surface& src, int ox, int oy, Color color) {
    auto cb = [](float v) { return std::uint32_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    std::uint32_t cr = cb(color.r), cg = cb(color.g), cbl = cb(color.b), ca = cb(color.a);
    for (int y = 0; y < src.h; ++y) {
        int dy = oy + y;
        if (dy < 0 || dy >= dst.height) continue;
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(src.pixels) +
                                                                 std::ptrdiff_t(y) * src.pitch);
        for (int x = 0; x < src.w; ++x) {
            int dx = ox + x;
            if (dx < 0 || dx >= dst.width) continue;
            // The glyph picture supplies only coverage, from its alpha byte; its white is ignored
            // and the tint's alpha scales the coverage.
            std::uint32_t sa = ((row[x] >> 24) * ca + 127) / 255;
            if (sa == 0) continue;
            std::uint32_t& d = dst.At(dx, dy);
            std::uint32_t da = d >> 24;
            std::uint32_t oa = sa + da * (255 - sa) / 255;
            // Weights both colours by alpha and divides by the result's alpha, so the pixel stays
            // straight alpha. Over an empty pixel (da 0) this gives s unchanged, so faint glyph
            // edges do not darken.
            auto mix = [&](std::uint32_t s, std::uint32_t dc) {
                return (s * sa + dc * da * (255 - sa) / 255) / std::max<std::uint32_t>(oa, 1);
            };
            d = (oa << 24) | (mix(cr, (d >> 16) & 255) << 16) | (mix(cg, (d >> 8) & 255) << 8) | mix(cbl, d & 255);
        }
    }
}

}  // namespace

std::shared_ptr<const Bitmap> RenderText(FontLibrary& fonts, const TextRequest& request) {
    // The upper bound keeps the largest allowed size, once scaled, within kMaxPixelSize; a scale
    // below 1 is raised to 1.
    const float scale = std::clamp(request.scale, 1.0f, float(FontLibrary::kMaxPixelSize / FontLibrary::kMaxSize));
    auto scaled = [&](int size) {
        return int(std::lround(float(std::clamp(size, FontLibrary::kMinSize, FontLibrary::kMaxSize)) * scale));
    };
    TextStyle base = request.style;
    std::vector<TextRun> runs =
        request.rich ? ParseRichText(request.text, base) : std::vector<TextRun>{{request.text, base}};
    // Scaling comes after parsing, so the base size and the sizes in the runs are clamped and
    // multiplied alike, once each.
    base.size = scaled(base.size);
    for (auto& r : runs) r.style.size = scaled(r.style.size);
    const int maxWidth = int(std::floor(float(request.maxWidth) * scale));
    auto font = [&](const Token& t) {
        return fonts.Get(t.face, runs[std::size_t(t.run)].style.size, runs[std::size_t(t.run)].style.bold);
    };

    // Tokens: words of one run and face, single spaces, single CJK characters, newlines.
    std::vector<Token> tokens;
    for (int r = 0; r < int(runs.size()); ++r) {
        const std::string& s = runs[std::size_t(r)].text;
        std::size_t i = 0;
        while (i < s.size()) {
            std::size_t start = i;
            char32_t cp = NextCodepoint(s, i);
            if (cp == '\n') {
                tokens.push_back({"\n", r, 0, false, false, 0});
                continue;
            }
            if (cp == '\r') continue;
            int face = fonts.FaceFor(cp);
            bool space = cp == ' ' || cp == '\t';
            bool word = !space && !BreaksAnywhere(cp);
            std::string bytes = cp == '\t'     ? std::string(" ")
                                : cp == 0xFFFD ? std::string("\xEF\xBF\xBD")
                                               : s.substr(start, i - start);
            // Letters join the previous token only within one run and face, as a token is measured
            // with a single font.
            if (word && !tokens.empty() && tokens.back().word && tokens.back().run == r && tokens.back().face == face)
                tokens.back().text += bytes;
            else tokens.push_back({bytes, r, face, space, word, 0});
        }
    }
    std::erase_if(tokens, [](const Token& t) { return t.text.empty(); });

    std::vector<Line> lines(1);
    for (auto& t : tokens) {
        if (t.text == "\n") {
            lines.emplace_back();
            continue;
        }
        TTF_Font* f = font(t);
        if (!f) continue;
        int w = 0, h = 0;
        if (TTF_SizeUTF8(f, t.text.c_str(), &w, &h) != 0) continue;
        t.width = w;
        Line& line = lines.back();
        // With maxWidth 100, a line at 65 and a word of 40 make 105, so the word starts a new
        // line. A word wider than the limit is still put on an empty line, where it overflows.
        if (maxWidth > 0 && !line.tokens.empty() && line.width + w > maxWidth) {
            if (t.space) continue;  // a space at a break is dropped
            // Trailing spaces leave the width as well, or centred and right-aligned lines would
            // sit too far left.
            while (!lines.back().tokens.empty() && lines.back().tokens.back().space) {
                lines.back().width -= lines.back().tokens.back().width;
                lines.back().tokens.pop_back();
            }
            lines.emplace_back();
        }
        // Goes through lines.back() because adding a line may have moved the vector's contents and
        // left the reference above dangling.
        lines.back().tokens.push_back(t);
        lines.back().width += w;
    }

    int width = 0, height = 0;
    TTF_Font* baseFont = fonts.Get(0, base.size, base.bold);
    for (auto& line : lines) {
        for (const auto& t : line.tokens)
            if (TTF_Font* f = font(t)) {
                line.ascent = std::max(line.ascent, TTF_FontAscent(f));
                line.descent = std::max(line.descent, -TTF_FontDescent(f));
            }
        // A blank line takes the base font's height, so two newlines in a row leave a visible gap.
        if (line.tokens.empty() && baseFont) {
            line.ascent = TTF_FontAscent(baseFont);
            line.descent = -TTF_FontDescent(baseFont);
        }
        width = std::max(width, line.width);
        height += line.ascent + line.descent;
    }
    // Text beyond the cap is cut: Composite skips pixels outside the bitmap.
    width = std::min(width, kMaxSide);
    height = std::min(height, kMaxSide);
    if (width <= 0 || height <= 0) return nullptr;

    auto out = std::make_shared<Bitmap>(width, height);
    float align = HorizontalOf(request.alignment);
    int y = 0;
    for (const auto& line : lines) {
        int x = int(std::lround(float(width - line.width) * align));
        // Pieces of different sizes share this baseline: with a line ascent of 30, a font of
        // ascent 20 is drawn 10 pixels below the line's top.
        int baseline = y + line.ascent;
        for (std::size_t k = 0; k < line.tokens.size();) {
            // Consecutive tokens of one run and face are drawn in one go, keeping their kerning.
            const Token& first = line.tokens[k];
            std::string piece;
            int pieceWidth = 0;
            std::size_t e = k;
            for (; e < line.tokens.size() && line.tokens[e].run == first.run && line.tokens[e].face == first.face;
                 ++e) {
                piece += line.tokens[e].text;
                pieceWidth += line.tokens[e].width;
            }
            TTF_Font* f = font(first);
            if (f) {
                std::unique_ptr<SDL_Surface, SurfaceFree> s(
                    TTF_RenderUTF8_Blended(f, piece.c_str(), SDL_Color{255, 255, 255, 255}));
                if (s) {
                    std::unique_ptr<SDL_Surface, SurfaceFree> argb(
                        SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
                    if (argb)
                        Composite(*out, *argb, x, baseline - TTF_FontAscent(f),
                                  runs[std::size_t(first.run)].style.color);
                }
            }
            // Advances by the widths used in wrapping, not by the drawn picture's, to agree with
            // line.width.
            x += pieceWidth;
            k = e;
        }
        y += line.ascent + line.descent;
    }
    return out;
}

const std::shared_ptr<const Bitmap>& TextCache::Get(FontLibrary& fonts, const TextRequest& want) {
    for (const Entry& e : entries_)
        if (e.filled && e.request == want) return e.image;
    // Slots are refilled in turn and a hit leaves next_ alone, so the one replaced is the one
    // filled longer ago. The returned reference points into the slot and shows another picture
    // once that slot is refilled; copy the pointer to keep a picture.
    Entry& e = entries_[next_];
    next_ = (next_ + 1) % entries_.size();
    e.request = want;
    e.image = want.text.empty() ? nullptr : RenderText(fonts, want);
    e.filled = true;
    return e.image;
}

}  // namespace engine
