#include "sauce_art.hpp"

#include <array>
#include <stdexcept>
#include <string>

namespace bunstack::artgen {

namespace {

struct SauceLook {
    Color body;
    Color shade;
    Color speck;  // clear for a smooth sauce
    int dripPattern;
};

// Bands: bottles (0-2), dollops (3-5), dips (6-8), golden dishes (9-11).
constexpr std::array<SauceLook, kSauceCount> kSauces = {{
    {palette::kSauceRed, Color::Hex(0x9E221E), {}, 0},                      // ketchup
    {palette::kMustard, Color::Hex(0xC28A12), {}, 1},                       // mustard
    {palette::kMayo, Color::Hex(0xD8D0B4), {}, 2},                          // mayo
    {Color::Hex(0x6E2A18), Color::Hex(0x4A1A0E), Color::Hex(0x9A4A2A), 0},  // barbecue
    {Color::Hex(0xF0542A), Color::Hex(0xC23A1A), Color::Hex(0xFFD0A0), 1},  // sriracha
    {Color::Hex(0xFAF6EA), Color::Hex(0xD8D2BC), Color::Hex(0x5EA03A), 2},  // ranch
    {Color::Hex(0x5A3018), Color::Hex(0x3A1E0E), Color::Hex(0xFFF1D0), 1},  // teriyaki, sesame
    {Color::Hex(0xE89A1E), Color::Hex(0xB8700E), Color::Hex(0x8A4A12), 0},  // curry
    {Color::Hex(0x4E9A2E), Color::Hex(0x336E1E), Color::Hex(0xD9E28A), 2},  // pesto
    {Color::Hex(0xF4EBD2), Color::Hex(0xD2C6A4), palette::kInk, 1},         // truffle mayo
    {Color::Hex(0xF7B928), Color::Hex(0xC98A12), palette::kHighlight, 0},   // honey gold
    {Color::Hex(0xA8244E), Color::Hex(0x7A1636), palette::kCoin, 2},        // berry glaze, gold flakes
}};

const SauceLook& Look(int index) {
    if (index < 0 || index >= kSauceCount) {
        throw std::out_of_range("sauce index " + std::to_string(index));
    }
    return kSauces[static_cast<std::size_t>(index)];
}

constexpr std::array<std::array<Drop, 3>, 3> kDrops = {{
    {{{3, 2}, {10, 1}, {15, 2}}},
    {{{2, 1}, {8, 2}, {15, 1}}},
    {{{5, 2}, {11, 1}, {16, 2}}},
}};

}  // namespace

StackPicture PaintSauceStack(int index) {
    const SauceLook& look = Look(index);
    const int w = 22;
    Image image(w, 5);
    Painter p(image);
    p.HLine(1, 0, w - 2, look.body);
    p.HLine(0, 1, w, look.body);
    for (const Drop& d : kDrops[static_cast<std::size_t>(look.dripPattern)]) {
        PaintDrop(p, d, 2, look.body);
    }
    p.EdgeOutline(palette::kOutline, false);
    for (int x = 1; x < w - 1; ++x) {
        if (image.At(x, 1) == palette::kOutline && image.At(x, 2).IsClear()) {
            image.Set(x, 1, look.shade);
        }
    }
    // A wet shine along the top.
    p.HLine(3, 0, 3, look.body.Lighter(0.45f));
    p.Dot(13, 0, look.body.Lighter(0.45f));
    if (look.speck.a != 0) {
        for (int x = 2 + index % 3; x < w - 2; x += 4) {
            p.Dot(x, (x / 4) % 2, look.speck);
        }
    }
    return {image, 3};
}

Image PaintSauceTile(int index) {
    const SauceLook& look = Look(index);
    const int band = GradeBand(index, kSauceCount);
    Image tile(16, 16);
    Painter p(tile);
    switch (band) {
        case 0:
            // Squeeze bottle.
            p.RoundRect(4, 5, 8, 10, 2, look.body);
            p.Rect(5, 3, 6, 2, palette::kHighlight.Darker(0.08f));
            p.Rect(7, 1, 2, 2, palette::kHighlight.Darker(0.08f));
            break;
        case 1:
            // One big drop.
            p.Disc(8.0f, 10.0f, 5.0f, look.body);
            p.Polygon({{3.6f, 8.5f}, {8.0f, 1.0f}, {12.4f, 8.5f}}, look.body);
            break;
        default: {
            // A dip dish: white ramekin, or a golden one for the rarest.
            const Color dish = band == 3 ? palette::kGold : palette::kHighlight.Darker(0.04f);
            p.Ellipse(8.0f, 10.0f, 7.0f, 4.5f, dish);
            p.Erase(0, 0, 16, 8);
            p.Rect(1, 8, 14, 2, dish);
            p.Ellipse(8.0f, 8.0f, 7.0f, 2.5f, look.body);
            break;
        }
    }
    p.Outline(palette::kOutline);
    switch (band) {
        case 0:
            p.Rect(5, 8, 6, 4, palette::kHighlight.Darker(0.05f));
            p.Rect(6, 9, 4, 2, look.body);
            p.VLine(5, 6, 2, look.body.Lighter(0.45f));
            break;
        case 1:
            p.VLine(5, 8, 3, look.body.Lighter(0.5f));
            p.Dot(6, 6, look.body.Lighter(0.5f));
            p.HLine(8, 13, 3, look.shade);
            p.Dot(11, 12, look.shade);
            break;
        default:
            p.HLine(4, 7, 3, look.body.Lighter(0.4f));
            p.HLine(3, 12, 10, band == 3 ? palette::kGoldDeep : palette::kCream.Darker(0.1f));
            break;
    }
    if (look.speck.a != 0) {
        const int y = band == 1 ? 12 : (band == 0 ? 13 : 8);
        for (int x = 5; x < 12; x += 3) {
            if (!tile.At(x, y).IsClear() && tile.At(x, y) != palette::kOutline) {
                p.Dot(x, y, look.speck);
            }
        }
    }
    if (band == 3) {
        RareSparkles(tile);
    }
    return tile;
}

}  // namespace bunstack::artgen
