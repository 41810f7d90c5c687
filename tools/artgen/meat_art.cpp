#include "meat_art.hpp"

#include "seeded_random.hpp"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace bunstack::artgen {

namespace {

enum class Kind { Patty, Crumbed, Bacon, Fillet, Shrimp, Ham, Lobster, Double };
enum class Mark { None, Grill, Speckle, Sesame, Herb, Pepper, Marble, Gold, Truffle };

struct MeatLook {
    Color base;
    Color top;
    int width;
    Kind kind;
    Mark mark;
    Color markColor;
};

// Bands: thin patties (0-3), grilled and cured (4-7), thick cuts (8-11), double wagyu and luxuries (12-15).
constexpr std::array<MeatLook, kMeatCount> kMeats = {{
    {palette::kPatty, Color::Hex(0x9A6240), 20, Kind::Patty, Mark::None, {}},  // beef
    {Color::Hex(0xC98D4E), Color::Hex(0xE6B36E), 20, Kind::Crumbed, Mark::Speckle,
     Color::Hex(0xF7D79A)},  // chicken
    {Color::Hex(0xB8735E), Color::Hex(0xD69A82), 20, Kind::Patty, Mark::Speckle,
     Color::Hex(0xE8B7A2)},  // pork
    {Color::Hex(0xE0A445), Color::Hex(0xF4C870), 20, Kind::Fillet, Mark::Speckle,
     Color::Hex(0xFFE7B0)},  // fish
    {Color::Hex(0x6E3F22), Color::Hex(0x8C5434), 22, Kind::Patty, Mark::Grill,
     Color::Hex(0x3B2012)},                                                         // grilled beef
    {Color::Hex(0xC8463A), Color::Hex(0xF3C2A8), 24, Kind::Bacon, Mark::None, {}},  // bacon
    {Color::Hex(0xC9542B), Color::Hex(0xE87F3C), 22, Kind::Crumbed, Mark::Pepper,
     Color::Hex(0x8A1A10)},  // spicy chicken
    {Color::Hex(0xF0875A), Color::Hex(0xFFB58C), 22, Kind::Shrimp, Mark::None,
     palette::kHighlight},  // shrimp
    {Color::Hex(0x5A2F1A), Color::Hex(0x7E4A2C), 24, Kind::Patty, Mark::Grill,
     Color::Hex(0x2E170C)},  // thick steak
    {Color::Hex(0x4A2614), Color::Hex(0x6E3C1E), 24, Kind::Patty, Mark::Sesame,
     Color::Hex(0xFFF1D0)},                                                       // bulgogi
    {Color::Hex(0xE07F8C), Color::Hex(0xFCE6E2), 24, Kind::Ham, Mark::None, {}},  // ham
    {Color::Hex(0x6B3226), Color::Hex(0x8C4A38), 24, Kind::Patty, Mark::Herb,
     Color::Hex(0x66A83E)},  // herb lamb
    {Color::Hex(0x6A3A22), Color::Hex(0x8C5434), 24, Kind::Double, Mark::Marble,
     Color::Hex(0xF6DCCB)},  // double wagyu
    {Color::Hex(0x70401F), Color::Hex(0x935A30), 24, Kind::Double, Mark::Gold,
     palette::kGold},  // gold-leaf wagyu
    {Color::Hex(0xD8412F), Color::Hex(0xF26A4E), 24, Kind::Lobster, Mark::None,
     Color::Hex(0xFFF0E6)},  // lobster
    {Color::Hex(0x4A2818), Color::Hex(0x66381F), 24, Kind::Double, Mark::Truffle,
     palette::kInk},  // truffle wagyu
}};

const MeatLook& Look(int index) {
    if (index < 0 || index >= kMeatCount) {
        throw std::out_of_range("meat index " + std::to_string(index));
    }
    return kMeats[static_cast<std::size_t>(index)];
}

bool IsBody(const Image& image, int x, int y) {
    const Color c = image.At(x, y);
    return !c.IsClear() && c != palette::kOutline;
}

void AddMarks(Image& image, const MeatLook& look, int index, int top, int bottom) {
    Painter p(image);
    SeededRandom random(0x3EA7 + static_cast<std::uint64_t>(index));
    const int w = image.Width();
    switch (look.mark) {
        case Mark::Grill:
            for (int x = 3; x < w - 3; x += 4) {
                for (int y = top; y <= bottom; ++y) {
                    if (IsBody(image, x + (y - top), y)) {
                        p.Dot(x + (y - top), y, look.markColor);
                    }
                }
            }
            break;
        case Mark::Speckle:
        case Mark::Pepper:
        case Mark::Sesame:
        case Mark::Herb:
        case Mark::Truffle: {
            const int count = look.mark == Mark::Speckle ? w / 2 : w / 3;
            for (int i = 0; i < count; ++i) {
                const int x = random.Range(1, w - 1);
                const int y = random.Range(top, bottom + 1);
                if (IsBody(image, x, y)) {
                    p.Dot(x, y, look.mark == Mark::Truffle && i % 3 == 0 ? palette::kGold : look.markColor);
                }
            }
            break;
        }
        case Mark::Marble:
            for (int i = 0; i < w / 2; ++i) {
                const int x = random.Range(2, w - 3);
                const int y = random.Range(top, bottom + 1);
                if (IsBody(image, x, y) && IsBody(image, x + 1, y)) {
                    p.Dot(x, y, look.markColor);
                    p.Dot(x + 1, y, look.markColor.Darker(0.1f));
                }
            }
            break;
        case Mark::Gold:
            for (int x = 4; x < w - 4; x += 5) {
                p.Dot(x, top, palette::kCoin);
                p.Dot(x + 1, top, palette::kGold);
            }
            break;
        case Mark::None:
            break;
    }
}

}  // namespace

StackPicture PaintMeatStack(int index) {
    const MeatLook& look = Look(index);
    const int w = look.width;
    Image image(w, 3);
    Painter p(image);
    switch (look.kind) {
        case Kind::Patty:
        case Kind::Crumbed:
        case Kind::Ham:
        case Kind::Double:
            p.HLine(1, 0, w - 2, look.top);
            p.HLine(0, 1, w, look.base);
            p.HLine(1, 2, w - 2, look.base);
            if (look.kind == Kind::Crumbed) {
                // Breading makes a craggy top edge.
                for (int x = 3; x < w - 3; x += 5) {
                    image.Set(x, 0, {});
                }
            }
            break;
        case Kind::Fillet:
            p.Rect(0, 0, w, 2, look.top);
            p.HLine(0, 1, w, look.base);
            p.HLine(0, 2, w, look.base);
            break;
        case Kind::Bacon:
            for (int x = 0; x < w; ++x) {
                const int phase = (x / 3) % 2;
                if (phase == 0 || x % 3 == 1) {
                    p.Dot(x, 0, x % 6 < 3 ? look.base : look.top);
                }
                p.Dot(x, 1, x % 6 < 3 ? look.top : look.base);
                p.Dot(x, 2, look.base);
            }
            break;
        case Kind::Shrimp:
            for (int x = 1; x < w - 1; ++x) {
                if (x % 7 != 0) {
                    p.Dot(x, 0, x % 7 == 3 ? look.markColor : look.top);
                }
            }
            p.HLine(0, 1, w, look.base);
            p.HLine(1, 2, w - 2, look.base);
            break;
        case Kind::Lobster:
            p.HLine(1, 0, w - 2, look.top);
            p.HLine(0, 1, w, look.markColor);
            p.HLine(1, 2, w - 2, look.base);
            for (int x = 4; x < w - 2; x += 4) {
                p.Dot(x, 0, look.base.Darker(0.2f));
            }
            break;
    }
    p.EdgeOutline(palette::kOutline, false);
    if (look.kind == Kind::Ham) {
        p.HLine(2, 1, w - 4, look.base);
    }
    if (look.kind == Kind::Double) {
        // Two patties: a dark seam with a glint of juice between them.
        p.HLine(2, 1, w - 4, palette::kOutline);
        p.Dot(w / 2 + 3, 1, palette::kCheese);
        p.Dot(w / 2 - 5, 1, palette::kCheese);
    }
    if (look.kind == Kind::Lobster) {
        for (int x = 3; x < w - 3; x += 5) {
            p.Dot(x, 1, look.base);
        }
    }
    AddMarks(image, look, index, 0, look.kind == Kind::Double ? 0 : 1);
    if (index >= 12) {
        p.Dot(w - 5, 0, palette::kHighlight);
    }
    return {image, 0};
}

Image PaintMeatTile(int index) {
    const MeatLook& look = Look(index);
    Image tile(16, 16);
    Painter p(tile);
    switch (look.kind) {
        case Kind::Patty:
        case Kind::Crumbed: {
            const float ry = look.width >= 24 ? 4.5f : (look.width >= 22 ? 4.0f : 3.5f);
            const int side = look.width >= 24 ? 3 : 2;
            p.Ellipse(8.0f, 8.0f + static_cast<float>(side), 6.5f, ry, look.base.Darker(0.2f));
            p.Rect(2, 8, 12, side, look.base.Darker(0.2f));
            p.Ellipse(8.0f, 8.0f, 6.5f, ry, look.top);
            break;
        }
        case Kind::Double:
            p.Ellipse(8.0f, 11.5f, 6.5f, 3.0f, look.base.Darker(0.25f));
            p.Ellipse(8.0f, 10.0f, 6.5f, 3.0f, look.base);
            p.HLine(2, 8, 12, palette::kCheese);
            p.Ellipse(8.0f, 7.0f, 6.5f, 3.0f, look.base.Darker(0.2f));
            p.Ellipse(8.0f, 5.5f, 6.5f, 3.0f, look.top);
            break;
        case Kind::Fillet:
            p.RoundRect(1, 4, 14, 9, 3, look.base);
            p.RoundRect(1, 4, 14, 7, 3, look.top);
            break;
        case Kind::Bacon:
            for (int strip = 0; strip < 2; ++strip) {
                const int y0 = 4 + strip * 5;
                for (int x = 1; x < 15; ++x) {
                    const int wave =
                        static_cast<int>(std::lround(std::sin(static_cast<float>(x) * 0.9f) * 1.0f));
                    p.Dot(x, y0 + wave, look.base);
                    p.Dot(x, y0 + wave + 1, look.top);
                    p.Dot(x, y0 + wave + 2, look.base);
                }
            }
            break;
        case Kind::Shrimp:
            // A curled shrimp: a thick C open to the lower right, tail fan at its end.
            p.Ring(8.0f, 8.0f, 6.5f, 6.5f, 3.5f, look.top);
            p.Erase(8, 8, 8, 8);
            p.Polygon({{8.0f, 12.0f}, {13.0f, 10.0f}, {13.0f, 15.0f}}, look.base);
            break;
        case Kind::Ham:
            p.Ellipse(8.0f, 8.5f, 7.0f, 5.5f, look.top);
            p.Ellipse(8.0f, 8.5f, 5.8f, 4.4f, look.base);
            p.Ellipse(6.0f, 7.0f, 1.5f, 1.0f, look.base.Lighter(0.2f));
            break;
        case Kind::Lobster:
            p.Ellipse(8.0f, 10.0f, 4.0f, 4.5f, look.base);
            p.Ellipse(5.0f, 4.5f, 2.8f, 3.2f, look.top);
            p.Ellipse(11.0f, 4.5f, 2.8f, 3.2f, look.top);
            p.Rect(7, 2, 2, 4, {});
            break;
    }
    p.Outline(palette::kOutline);
    if (look.kind == Kind::Shrimp) {
        for (auto [x, y] : {std::pair{4, 4}, std::pair{8, 2}, std::pair{12, 4}}) {
            p.Dot(x, y, look.markColor);
        }
    }
    if (look.kind == Kind::Lobster) {
        p.HLine(6, 9, 4, look.base.Darker(0.25f));
        p.HLine(6, 11, 4, look.base.Darker(0.25f));
        p.Dot(9, 7, look.markColor);
    }
    if (look.kind == Kind::Fillet) {
        p.HLine(4, 6, 3, look.top.Lighter(0.35f));
    }
    if (look.kind == Kind::Patty || look.kind == Kind::Crumbed) {
        p.HLine(5, 6, 3, look.top.Lighter(0.3f));
    }
    AddMarks(tile, look, index, 4, look.kind == Kind::Double ? 6 : 10);
    if (index >= 12) {
        RareSparkles(tile);
    }
    return tile;
}

}  // namespace bunstack::artgen
