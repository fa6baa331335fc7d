/*
 * Writes a bitmap to disk through libpng, one converted row at a time. WritePng owns the file, the
 * libpng structs and the row buffer, and lends them to WriteImage, which does the calls that can
 * jump out on error.
 */
#include "engine/render/Png.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace engine {

namespace {
struct FileClose {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// libpng reports a failure by longjmp back here: nothing in this function has a destructor to skip.
bool WriteImage(png_structp png, png_infop info, std::FILE* f, const Bitmap& image, png_byte* row) {
    // setjmp returns 0 on the first pass and nonzero when libpng jumps back, so every later
    // failure ends here as false.
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, f);
    png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Pixels are packed with alpha in the top byte, while the PNG row wants R, G, B, A:
            // 0x80FF4020 becomes FF 40 20 80.
            std::uint32_t p = image.At(x, y);
            png_byte* o = &row[std::size_t(x) * 4];
            o[0] = png_byte(p >> 16);
            o[1] = png_byte(p >> 8);
            o[2] = png_byte(p);
            o[3] = png_byte(p >> 24);
        }
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    return true;
}
}  // namespace

bool WritePng(const std::filesystem::path& file, const Bitmap& image, std::string& error) {
    if (image.empty()) {
        error = "empty image";
        return false;
    }
    std::unique_ptr<std::FILE, FileClose> f(std::fopen(file.c_str(), "wb"));
    if (!f) {
        error = "cannot write " + file.string();
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        error = "out of memory";
        return false;
    }
    std::vector<png_byte> row(std::size_t(image.width) * 4);
    const bool written = WriteImage(png, info, f.get(), image, row.data());
    png_destroy_write_struct(&png, &info);
    // Flushing here brings out a failed write of buffered data while it can still be reported;
    // FileClose ignores the result of fclose.
    if (!written || std::fflush(f.get()) != 0) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace engine
