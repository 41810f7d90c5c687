/*
 * Turns an Image into an RGBA PNG through libpng's C interface. It opens the file, copies the
 * texels into one byte buffer with a pointer per row, and hands those to libpng in a single write.
 * The FILE handle belongs to a unique_ptr, while the two libpng structs are freed by hand on the
 * error paths and at the end.
 */
#include "png_file.hpp"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace bunstack::artgen {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

void WritePng(const std::string& path, const Image& image) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        throw std::runtime_error("cannot open " + path + " for writing");
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng could not start writing " + path);
    }
    std::vector<png_byte> rows(static_cast<std::size_t>(image.Width()) * 4U *
                               static_cast<std::size_t>(image.Height()));
    std::size_t at = 0;
    for (const Color& c : image.Texels()) {
        rows[at++] = c.r;
        rows[at++] = c.g;
        rows[at++] = c.b;
        rows[at++] = c.a;
    }
    std::vector<png_bytep> rowPointers(static_cast<std::size_t>(image.Height()));
    for (std::size_t y = 0; y < rowPointers.size(); ++y) {
        // Row y starts at byte y * width * 4; for a width of 16, row 2 starts at byte 128.
        rowPointers[y] = rows.data() + y * static_cast<std::size_t>(image.Width()) * 4U;
    }
    // libpng reports a write error by jumping back here with a nonzero value. The buffers are
    // built above this point so that the jump skips no destructors.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng failed writing " + path);
    }
    png_init_io(png, file.get());
    png_set_compression_level(png, 9);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.Width()), static_cast<png_uint_32>(image.Height()),
                 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rowPointers.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
}

}  // namespace bunstack::artgen
