#include "vegetable_art.hpp"

#include "seeded_random.hpp"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace bunstack::artgen {

namespace {

enum class Kind { Leaf, Slices, Rings, Discs, Kernels, Strands, Caps, Slab, Fan, LeafAndTomato, Mix };

struct VegLook {
    Kind kind;
    Color main;
    Color inner;
    Color accent;
    int pieceWidth;  // width of one slice, ring or cap in the side view
};

// Bands: basics (0-3), fresh extras (4-7), grilled (8-11), gourmet (12-15).
constexpr std::array<VegLook, kVegetableCount> kVegetables = {{
    {Kind::Leaf, palette::kLettuce, Color::Hex(0xA8E07A), palette::kLeafDark, 0},          // lettuce
    {Kind::Slices, palette::kTomato, Color::Hex(0xFF8A7A), Color::Hex(0xFFD86A), 10},      // tomato
    {Kind::Rings, palette::kOnion, Color::Hex(0xF6E8F6), palette::kOnion, 8},              // red onion
    {Kind::Discs, Color::Hex(0x5E8F2E), Color::Hex(0xB9D86A), Color::Hex(0xDCEBA0), 6},    // pickles
    {Kind::Leaf, Color::Hex(0x5DA83E), Color::Hex(0x9BD46E), Color::Hex(0xA0305A), 0},     // red leaf lettuce
    {Kind::Rings, Color::Hex(0x3E9A3A), Color::Hex(0xD6F0B8), Color::Hex(0x3E9A3A), 8},    // green pepper
    {Kind::Rings, Color::Hex(0x2F6E2A), Color::Hex(0xF4F0C8), Color::Hex(0xF2D04A), 6},    // jalapeno
    {Kind::Kernels, Color::Hex(0xF7D23E), Color::Hex(0xFFF08A), Color::Hex(0x7DB446), 0},  // corn
    {Kind::Strands, Color::Hex(0xB5672A), Color::Hex(0xE0A050), Color::Hex(0x7A3E1C), 0},  // grilled onion
    {Kind::Caps, Color::Hex(0x8C6A4E), Color::Hex(0xE8D6BC), Color::Hex(0xF2E6D2), 7},     // mushroom
    {Kind::Slab, Color::Hex(0xF7D048), Color::Hex(0xFFE88A), Color::Hex(0x8A4E1E), 0},  // grilled pineapple
    {Kind::Fan, Color::Hex(0x7BB23A), Color::Hex(0xD9E98A), Color::Hex(0x3D6B24), 6},   // avocado
    {Kind::LeafAndTomato, Color::Hex(0x3F8A34), Color::Hex(0x77B64C), palette::kTomato,
     0},                                                                            // arugula, cherry tomato
    {Kind::Slices, Color::Hex(0xD8301E), Color::Hex(0xF0583C), palette::kInk, 12},  // roasted red pepper
    {Kind::Caps, Color::Hex(0x4A3326), Color::Hex(0x8A6E58), palette::kGold, 7},    // truffle mushroom
    {Kind::Mix, palette::kLettuce, palette::kTomato, palette::kCoin, 0},            // rainbow salad
}};

const VegLook& Look(int index) {
    if (index < 0 || index >= kVegetableCount) {
        throw std::out_of_range("vegetable index " + std::to_string(index));
    }
    return kVegetables[static_cast<std::size_t>(index)];
}

constexpr std::array<Color, 5> kRainbow = {palette::kTomato, Color::Hex(0xF7913A), palette::kCheese,
                                           palette::kLettuce, palette::kOnion};

// Row 0 is the top; the picture's last row is its outline line.
StackPicture Side(const VegLook& look, int index) {
    switch (look.kind) {
        case Kind::Leaf: {
            const int w = 26;
            Image image(w, 4);
            Painter p(image);
            for (int x = 2; x < w - 2; ++x) {
                if (x % 5 != 0) {
                    p.Dot(x, 0, look.inner);
                }
            }
            p.HLine(0, 1, w, look.main);
            p.HLine(0, 2, w, look.main);
            for (int x = 0; x < w; ++x) {
                if (x % 4 == 1 || x % 4 == 2) {
                    p.Dot(x, 3, look.main);
                }
            }
            p.EdgeOutline(look.accent == palette::kLeafDark ? palette::kOutline : look.accent.Darker(0.3f),
                          false);
            for (int x = 3; x < w - 3; x += 4) {
                p.Dot(x, 1, look.inner);
                p.Dot(x + 1, 2, look.inner);
            }
            if (look.accent != palette::kLeafDark) {
                for (int x = 0; x < w; x += 3) {
                    if (image.At(x, 0) == look.inner) {
                        image.Set(x, 0, look.accent);
                    }
                }
            }
            return {image, 1};
        }
        case Kind::Slices: {
            const int piece = look.pieceWidth;
            const int w = piece * 2 + 2;
            Image image(w, 3);
            Painter p(image);
            for (int s = 0; s < 2; ++s) {
                const int x0 = s * (piece + 2);
                p.HLine(x0 + 1, 0, piece - 2, look.main);
                p.HLine(x0, 1, piece, look.main);
                p.HLine(x0 + 1, 2, piece - 2, look.main);
            }
            p.EdgeOutline(palette::kOutline, false);
            for (int s = 0; s < 2; ++s) {
                const int x0 = s * (piece + 2);
                if (look.accent == palette::kInk) {
                    // Roasted pepper: glossy strip, charred flecks.
                    p.HLine(x0 + 2, 0, 3, palette::kHighlight.WithAlpha(200));
                    p.Dot(x0 + piece - 4, 1, palette::kInk);
                    p.Dot(x0 + 4, 1, look.inner);
                } else {
                    p.HLine(x0 + 2, 1, piece - 4, look.inner);
                    p.Dot(x0 + 3, 1, look.accent);
                    p.Dot(x0 + piece - 4, 1, look.accent);
                }
            }
            return {image, 0};
        }
        case Kind::Rings:
        case Kind::Discs: {
            const int piece = look.pieceWidth;
            const int count = look.kind == Kind::Discs ? 4 : (piece == 6 ? 4 : 3);
            const int step = look.kind == Kind::Discs ? piece + 1 : piece - 1;
            const int w = step * (count - 1) + piece;
            Image image(w + (w % 2), 3);
            Painter p(image);
            for (int r = 0; r < count; ++r) {
                const int x0 = r * step;
                p.HLine(x0 + 1, 0, piece - 2, look.main);
                p.HLine(x0, 1, piece, look.main);
                p.HLine(x0 + 1, 2, piece - 2, look.main);
            }
            p.EdgeOutline(palette::kOutline, false);
            for (int r = 0; r < count; ++r) {
                const int x0 = r * step;
                if (look.kind == Kind::Rings) {
                    p.Dot(x0, 1, look.main.Darker(0.2f));
                    p.HLine(x0 + 1, 1, piece - 2, look.inner);
                    if (look.accent != look.main) {
                        p.Dot(x0 + piece / 2 - 1, 1, look.accent);
                        p.Dot(x0 + piece / 2 + 1, 1, look.accent);
                    }
                } else {
                    p.Dot(x0 + piece / 2, 1, look.inner);
                    p.Dot(x0 + 1, 0, look.accent);
                }
            }
            return {image, 0};
        }
        case Kind::Kernels: {
            const int w = 22;
            Image image(w, 3);
            Painter p(image);
            for (int x = 1; x < w - 1; ++x) {
                if (x % 3 != 0) {
                    p.Dot(x, 0, look.inner);
                }
            }
            p.HLine(0, 1, w, look.main);
            p.HLine(1, 2, w - 2, look.main);
            p.EdgeOutline(palette::kOutline, false);
            for (int x = 2; x < w - 2; x += 3) {
                p.Dot(x, 1, look.main.Darker(0.18f));
            }
            return {image, 0};
        }
        case Kind::Strands: {
            const int w = 24;
            Image image(w, 3);
            Painter p(image);
            for (int x = 1; x < w - 1; ++x) {
                if ((x * 7) % 5 < 3) {
                    p.Dot(x, 0, (x / 2) % 2 == 0 ? look.inner : look.main);
                }
                p.Dot(x, 1, (x / 3) % 2 == 0 ? look.main : look.inner);
                p.Dot(x, 2, look.main);
            }
            p.Dot(0, 1, look.main);
            p.Dot(w - 1, 1, look.main);
            p.EdgeOutline(palette::kOutline, false);
            for (int x = 2; x < w - 2; x += 5) {
                p.Dot(x, 1, look.accent);
            }
            return {image, 0};
        }
        case Kind::Caps: {
            const int piece = look.pieceWidth;
            const int w = piece * 3 + 2;
            Image image(w + (w % 2), 3);
            Painter p(image);
            for (int c = 0; c < 3; ++c) {
                const int x0 = c * (piece + 1);
                p.HLine(x0 + 1, 0, piece - 2, look.main);
                p.HLine(x0, 1, piece, look.main);
                p.HLine(x0 + 2, 2, piece - 4, look.inner);
            }
            p.EdgeOutline(palette::kOutline, false);
            for (int c = 0; c < 3; ++c) {
                const int x0 = c * (piece + 1);
                p.HLine(x0 + 1, 1, piece - 2, look.inner);
                p.Dot(x0 + 2, 0, look.main.Lighter(0.3f));
                if (look.accent == palette::kGold) {
                    p.Dot(x0 + 4, 0, palette::kGold);
                }
            }
            return {image, 0};
        }
        case Kind::Slab: {
            const int w = 24;
            Image image(w, 3);
            Painter p(image);
            p.HLine(1, 0, w - 2, look.inner);
            p.HLine(0, 1, w, look.main);
            p.HLine(1, 2, w - 2, look.main);
            p.EdgeOutline(palette::kOutline, false);
            for (int x = 3; x < w - 3; x += 4) {
                p.Dot(x, 0, look.accent);
                p.Dot(x + 1, 1, look.accent);
            }
            p.Dot(1, 1, Color::Hex(0xE08A2A));
            p.Dot(w - 2, 1, Color::Hex(0xE08A2A));
            return {image, 0};
        }
        case Kind::Fan: {
            const int w = 24;
            Image image(w, 3);
            Painter p(image);
            p.HLine(1, 0, w - 2, look.inner);
            p.HLine(0, 1, w, look.main);
            p.HLine(1, 2, w - 2, look.accent);
            p.EdgeOutline(palette::kOutline, false);
            for (int x = look.pieceWidth; x < w - 1; x += look.pieceWidth) {
                p.Dot(x, 0, look.accent);
                p.Dot(x, 1, look.accent);
            }
            return {image, 0};
        }
        case Kind::LeafAndTomato: {
            const int w = 24;
            Image image(w, 3);
            Painter p(image);
            for (int x = 0; x < w; ++x) {
                if (x % 3 != 1) {
                    p.Dot(x, 0, look.inner);
                }
            }
            p.HLine(0, 1, w, look.main);
            p.HLine(1, 2, w - 2, look.main);
            for (int x : {4, 12, 19}) {
                p.Rect(x - 1, 0, 3, 2, look.accent);
            }
            p.EdgeOutline(palette::kOutline, false);
            for (int x : {4, 12, 19}) {
                p.Dot(x - 1, 0, palette::kHighlight);
            }
            return {image, 0};
        }
        case Kind::Mix: {
            const int w = 24;
            Image image(w, 3);
            Painter p(image);
            for (int x = 0; x < w; ++x) {
                const Color c = kRainbow[static_cast<std::size_t>((x / 5) % kRainbow.size())];
                if (x > 0 && x < w - 1 && x % 5 != 4) {
                    p.Dot(x, 0, c.Lighter(0.25f));
                }
                p.Dot(x, 1, c);
                if (x > 0 && x < w - 1) {
                    p.Dot(x, 2, c);
                }
            }
            p.EdgeOutline(palette::kOutline, false);
            p.Dot(7, 0, palette::kCoin);
            p.Dot(17, 0, palette::kHighlight);
            return {image, 0};
        }
    }
    throw std::logic_error("vegetable kind for index " + std::to_string(index));
}

void LeafIcon(Painter& p, const VegLook& look) {
    p.Ellipse(8.0f, 8.5f, 7.0f, 6.0f, look.main);
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 0.785f;
        p.Disc(8.0f + std::cos(a) * 6.2f, 8.5f + std::sin(a) * 5.2f, 1.6f, look.main);
    }
}

}  // namespace

StackPicture PaintVegetableStack(int index) {
    const VegLook& look = Look(index);
    StackPicture picture = Side(look, index);
    if (GradeBand(index, kVegetableCount) == 3) {
        Painter p(picture.image);
        p.Dot(picture.image.Width() - 4, 0, palette::kHighlight);
    }
    return picture;
}

Image PaintVegetableTile(int index) {
    const VegLook& look = Look(index);
    Image tile(16, 16);
    Painter p(tile);
    switch (look.kind) {
        case Kind::Leaf:
            LeafIcon(p, look);
            break;
        case Kind::Slices:
            if (look.accent == palette::kInk) {
                // Bell pepper.
                p.Ellipse(5.5f, 9.0f, 4.0f, 5.5f, look.main);
                p.Ellipse(10.5f, 9.0f, 4.0f, 5.5f, look.main);
                p.Ellipse(8.0f, 9.5f, 3.0f, 5.0f, look.inner);
                p.Rect(7, 1, 2, 3, palette::kLeafDark);
            } else {
                p.Disc(8.0f, 8.0f, 7.0f, look.main);
                p.Disc(8.0f, 8.0f, 5.5f, look.inner);
            }
            break;
        case Kind::Rings:
            if (look.pieceWidth == 6) {
                p.Ellipse(8.0f, 8.5f, 6.0f, 6.0f, look.main);
                p.Ellipse(8.0f, 8.5f, 4.5f, 4.5f, look.inner);
            } else {
                p.Ellipse(8.0f, 8.0f, 7.0f, 6.5f, look.main);
                p.Ring(8.0f, 8.0f, 5.5f, 5.0f, 1.0f, look.inner);
                p.Ellipse(8.0f, 8.0f, 3.0f, 2.5f, look.inner);
            }
            break;
        case Kind::Discs:
            p.Disc(6.0f, 9.5f, 5.0f, look.main);
            p.Disc(10.5f, 6.5f, 4.5f, look.main);
            break;
        case Kind::Kernels:
            p.Ellipse(8.0f, 8.0f, 4.5f, 7.0f, look.main);
            p.Polygon({{2.0f, 15.0f}, {5.0f, 6.0f}, {8.0f, 15.0f}}, look.accent);
            p.Polygon({{8.0f, 15.0f}, {11.0f, 6.0f}, {14.0f, 15.0f}}, look.accent);
            break;
        case Kind::Strands:
            for (int s = 0; s < 4; ++s) {
                for (int x = 2; x < 14; ++x) {
                    const int y =
                        4 + s * 3 +
                        static_cast<int>(std::lround(std::sin(static_cast<float>(x + s * 2) * 0.8f)));
                    p.Dot(x, y, s % 2 == 0 ? look.main : look.inner);
                    p.Dot(x, y + 1, look.main);
                }
            }
            break;
        case Kind::Caps:
            p.Ellipse(8.0f, 7.0f, 7.0f, 5.0f, look.main);
            p.Erase(0, 7, 16, 9);
            p.Rect(1, 7, 14, 1, look.inner);
            p.Rect(6, 8, 4, 6, look.accent == palette::kGold ? look.inner : look.accent);
            break;
        case Kind::Slab:
            p.Disc(8.0f, 8.0f, 7.0f, look.main);
            break;
        case Kind::Fan:
            p.Ellipse(8.0f, 8.5f, 6.0f, 7.0f, look.accent);
            p.Ellipse(8.0f, 8.5f, 5.0f, 6.0f, look.inner);
            p.Disc(8.0f, 10.0f, 2.5f, Color::Hex(0x8A5A2E));
            break;
        case Kind::LeafAndTomato:
            for (int i = 0; i < 5; ++i) {
                p.Ellipse(3.0f + static_cast<float>(i) * 2.5f, 6.0f + static_cast<float>(i % 2) * 2.0f, 2.2f,
                          4.0f, look.main);
            }
            p.Disc(5.0f, 11.0f, 3.0f, look.accent);
            p.Disc(11.0f, 11.5f, 3.0f, look.accent);
            break;
        case Kind::Mix:
            p.Ellipse(8.0f, 10.0f, 7.0f, 4.5f, Color::Hex(0xF4F0E0));
            p.Erase(0, 0, 16, 9);
            for (std::size_t i = 0; i < kRainbow.size(); ++i) {
                p.Disc(3.5f + static_cast<float>(i) * 2.3f, 7.5f - static_cast<float>(i % 2) * 1.5f, 2.2f,
                       kRainbow[i]);
            }
            break;
    }
    p.Outline(palette::kOutline);
    // Details drawn inside the outline.
    switch (look.kind) {
        case Kind::Leaf:
            p.Line(8, 3, 8, 13, look.inner);
            p.Line(8, 7, 5, 5, look.inner);
            p.Line(8, 10, 11, 7, look.inner);
            if (look.accent != palette::kLeafDark) {
                for (auto [x, y] : {std::pair{2, 5}, std::pair{13, 4}, std::pair{3, 12}, std::pair{12, 12},
                                    std::pair{8, 2}}) {
                    p.Dot(x, y, look.accent);
                }
            }
            break;
        case Kind::Slices:
            if (look.accent != palette::kInk) {
                for (int i = 0; i < 3; ++i) {
                    const float a = static_cast<float>(i) * 2.094f;
                    p.Line(8, 8, 8 + static_cast<int>(std::lround(std::cos(a) * 5.0f)),
                           8 + static_cast<int>(std::lround(std::sin(a) * 5.0f)), look.main);
                    p.Dot(8 + static_cast<int>(std::lround(std::cos(a + 1.05f) * 3.0f)),
                          8 + static_cast<int>(std::lround(std::sin(a + 1.05f) * 3.0f)), look.accent);
                }
            } else {
                p.Line(4, 6, 4, 10, palette::kHighlight);
                p.Dot(11, 12, palette::kInk);
            }
            break;
        case Kind::Rings:
            if (look.pieceWidth == 6) {
                for (auto [x, y] : {std::pair{6, 7}, std::pair{9, 7}, std::pair{7, 10}, std::pair{10, 10}}) {
                    p.Dot(x, y, look.accent);
                }
                p.Disc(8.0f, 8.5f, 1.2f, look.main.Lighter(0.5f));
            } else {
                p.Disc(8.0f, 8.0f, 1.5f, look.main);
            }
            break;
        case Kind::Discs:
            for (auto [x, y] : {std::pair{5, 9}, std::pair{7, 10}, std::pair{10, 6}, std::pair{11, 7}}) {
                p.Dot(x, y, look.inner);
            }
            break;
        case Kind::Kernels:
            for (int y = 3; y < 13; y += 2) {
                for (int x = 5; x < 12; x += 2) {
                    if (tile.At(x, y) == look.main) {
                        p.Dot(x, y, look.inner);
                    }
                }
            }
            break;
        case Kind::Slab:
            p.Disc(8.0f, 8.0f, 2.0f, Color::Hex(0xE8B640));
            for (int x = 3; x < 14; x += 3) {
                p.Line(x, 3, x + 2, 13, look.accent);
            }
            p.Disc(8.0f, 8.0f, 1.0f, palette::kOutline);
            break;
        case Kind::Caps:
            p.HLine(4, 3, 3, look.main.Lighter(0.35f));
            if (look.accent == palette::kGold) {
                for (auto [x, y] : {std::pair{4, 5}, std::pair{9, 3}, std::pair{11, 5}}) {
                    p.Dot(x, y, palette::kGold);
                }
            }
            break;
        case Kind::Fan:
            p.Dot(7, 9, Color::Hex(0xB07A48));
            break;
        case Kind::LeafAndTomato:
            p.Dot(4, 10, palette::kHighlight);
            p.Dot(10, 10, palette::kHighlight);
            break;
        case Kind::Strands:
        case Kind::Mix:
            break;
    }
    if (GradeBand(index, kVegetableCount) == 3) {
        RareSparkles(tile);
    }
    return tile;
}

}  // namespace bunstack::artgen
