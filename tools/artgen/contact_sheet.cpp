/*
 * Lays out an atlas as one captioned overview picture. Each sprite is first rendered into its own
 * cell, then the cells are assigned to rows, and only when the total size is known is the sheet
 * allocated and filled.
 */
#include "contact_sheet.hpp"

#include "painter.hpp"
#include "palette.hpp"
#include "pixel_font.hpp"

#include <algorithm>

namespace bunstack::artgen {

namespace {

constexpr int kPad = 6;
constexpr int kCaptionGap = 3;

Image Cell(const Sprite& sprite, int scale) {
    const Image big = sprite.image.Scaled(scale);
    // The wider of picture and caption sets the width, so a long name still fits; both are centred
    // in it.
    const int width = std::max(big.Width(), PixelFont::TextWidth(sprite.name)) + 2 * kPad;
    const int height = big.Height() + kCaptionGap + PixelFont::kGlyphHeight + 2 * kPad;
    Image cell(width, height, palette::kCream);
    const int bx = (width - big.Width()) / 2;
    const int by = kPad;
    // Below scale 4 the checker squares stay 4 pixels wide.
    const int check = std::max(scale, 4);
    for (int y = 0; y < big.Height(); ++y) {
        for (int x = 0; x < big.Width(); ++x) {
            const bool dark = ((x / check) + (y / check)) % 2 == 0;
            cell.Set(bx + x, by + y, dark ? Color::Hex(0xE6D7BC) : Color::Hex(0xF3E6CC));
        }
    }
    cell.Blit(big, bx, by);
    PixelFont::Draw(cell, sprite.name, (width - PixelFont::TextWidth(sprite.name)) / 2,
                    by + big.Height() + kCaptionGap, palette::kInk);
    return cell;
}

}  // namespace

Image BuildContactSheet(const Atlas& atlas, int scale, int maxWidth) {
    std::vector<Image> cells;
    for (const Sprite& sprite : atlas.Sprites()) {
        cells.push_back(Cell(sprite, scale));
    }
    // Lay cells out in rows, each row as tall as its tallest cell.
    struct Row {
        std::vector<std::size_t> cells;
        int height = 0;
    };
    // Starting with one row keeps rows.back() valid from the first cell on.
    std::vector<Row> rows(1);
    int x = 0;
    int sheetWidth = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // With maxWidth 100, widths 40 and 50 bring x to 92, so a cell of 30 wraps. The x > 0 test
        // gives an oversized cell its own row without leaving an empty one before it, so the sheet
        // can exceed maxWidth.
        if (x > 0 && x + cells[i].Width() > maxWidth) {
            rows.emplace_back();
            x = 0;
        }
        rows.back().cells.push_back(i);
        rows.back().height = std::max(rows.back().height, cells[i].Height());
        x += cells[i].Width() + 1;
        sheetWidth = std::max(sheetWidth, x);
    }
    int sheetHeight = 0;
    for (const Row& row : rows) {
        sheetHeight += row.height + 1;
    }
    Image sheet(sheetWidth, sheetHeight, Color::Hex(0xC9B79A));
    // Must advance by the same one-pixel gaps as the measuring pass, or cells would miss their
    // places.
    int y = 0;
    for (const Row& row : rows) {
        int cx = 0;
        for (std::size_t i : row.cells) {
            sheet.Copy(cells[i], cx, y);
            cx += cells[i].Width() + 1;
        }
        y += row.height + 1;
    }
    return sheet;
}

}  // namespace bunstack::artgen
