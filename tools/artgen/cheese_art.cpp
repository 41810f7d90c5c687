#include "cheese_art.hpp"

#include "seeded_random.hpp"

#include <array>
#include <stdexcept>
#include <string>

namespace bunstack::artgen {

namespace {

enum class Detail { None, Holes, Flecks, Rind, Browned, Bloom, Veins, VeinsHoney, Sparkle };

struct CheeseLook {
    Color body;
    Color shade;
    int width;
    int drips;  // melting strands hanging below the slice
    Detail detail;
};

// Bands: slices (0-2), flavoured slices (3-5), melting (6-8), melting blue and gold (9-11).
constexpr std::array<CheeseLook, kCheeseCount> kCheeses = {{
    {palette::kCheese, Color::Hex(0xE0A22A), 24, 0, Detail::None},            // american
    {Color::Hex(0xF7EDC8), Color::Hex(0xDCCFA4), 24, 0, Detail::None},        // mozzarella
    {Color::Hex(0xF39A2E), Color::Hex(0xD47A1E), 24, 0, Detail::None},        // orange cheddar
    {Color::Hex(0xF8DC78), Color::Hex(0xDDBE58), 26, 0, Detail::Holes},       // swiss
    {Color::Hex(0xF6E7B0), Color::Hex(0xDCC98E), 26, 0, Detail::Flecks},      // pepper jack
    {Color::Hex(0xF0B858), Color::Hex(0xA8642E), 26, 0, Detail::Rind},        // smoked gouda
    {Color::Hex(0xF7B72E), Color::Hex(0xDE9318), 26, 3, Detail::None},        // melting cheddar
    {Color::Hex(0xF3CF6A), Color::Hex(0xC98A34), 26, 2, Detail::Browned},     // raclette
    {Color::Hex(0xFFF8EC), Color::Hex(0xF0DDB0), 26, 2, Detail::Bloom},       // brie
    {Color::Hex(0xF1F1E6), Color::Hex(0xC9D3D6), 26, 3, Detail::Veins},       // melting blue
    {Color::Hex(0xEAF0EA), Color::Hex(0xC2CFC6), 26, 3, Detail::VeinsHoney},  // blue with honey
    {palette::kGold, Color::Hex(0xE39A10), 26, 4, Detail::Sparkle},           // golden melt
}};

const CheeseLook& Look(int index) {
    if (index < 0 || index >= kCheeseCount) {
        throw std::out_of_range("cheese index " + std::to_string(index));
    }
    return kCheeses[static_cast<std::size_t>(index)];
}

Color DripColor(const CheeseLook& look, int n) {
    if (look.detail == Detail::VeinsHoney && n % 2 == 1) {
        return Color::Hex(0xF2A81C);
    }
    return look.body;
}

}  // namespace

StackPicture PaintCheeseStack(int index) {
    const CheeseLook& look = Look(index);
    const int w = look.width;
    const int below = look.drips > 0 ? 4 : 2;
    Image image(w, 2 + below);
    Painter p(image);
    p.HLine(1, 0, w - 2, look.body);
    p.HLine(0, 1, w, look.body);
    // Corners fold down over the layer below, the classic slice silhouette.
    PaintDrop(p, Drop{0, 1}, 2, look.body);
    PaintDrop(p, Drop{w - 4, 1}, 2, look.body);
    image.Set(0, 3, look.body);
    image.Set(w - 1, 3, look.body);
    // Melting strands.
    const std::array<Drop, 4> drops = {Drop{6, 3}, Drop{w - 10, 2}, Drop{w / 2 - 2, 2}, Drop{w / 2 + 3, 1}};
    for (int n = 0; n < look.drips; ++n) {
        PaintDrop(p, drops[static_cast<std::size_t>(n)], 2, DripColor(look, n));
    }
    p.EdgeOutline(palette::kOutline, false);
    // Keep the underside line of the slice inside the outline where nothing hangs.
    for (int x = 1; x < w - 1; ++x) {
        if (image.At(x, 1) == palette::kOutline && image.At(x, 2).IsClear()) {
            image.Set(x, 1, look.shade);
        }
    }
    SeededRandom random(0xC4EE5E + static_cast<std::uint64_t>(index));
    switch (look.detail) {
        case Detail::Holes:
            for (int x = 4; x < w - 4; x += 6) {
                p.Dot(x, 0, look.shade.Darker(0.15f));
            }
            break;
        case Detail::Flecks:
            for (int x = 3; x < w - 3; x += 3) {
                p.Dot(x, x % 2, (x / 3) % 2 == 0 ? palette::kTomato : palette::kLettuce);
            }
            break;
        case Detail::Rind:
            p.HLine(1, 0, w - 2, look.shade);
            break;
        case Detail::Browned:
            for (int x = 3; x < w - 3; x += 4) {
                p.HLine(x, 0, 2, look.shade);
            }
            break;
        case Detail::Bloom:
            p.HLine(1, 0, w - 2, palette::kHighlight);
            p.HLine(2, 1, w - 4, look.shade);
            break;
        case Detail::Veins:
        case Detail::VeinsHoney:
            for (int x = 2; x < w - 2; x += 3) {
                p.Dot(x + random.Range(0, 2), random.Range(0, 2), Color::Hex(0x4C7FA8));
            }
            break;
        case Detail::Sparkle:
            p.Dot(5, 0, palette::kHighlight);
            p.Dot(w - 7, 0, palette::kHighlight);
            p.Dot(w / 2, 1, palette::kCoin);
            break;
        case Detail::None:
            p.HLine(3, 0, 4, look.body.Lighter(0.35f));
            break;
    }
    return {image, below};
}

Image PaintCheeseTile(int index) {
    const CheeseLook& look = Look(index);
    const int band = GradeBand(index, kCheeseCount);
    Image tile(16, 16);
    Painter p(tile);
    if (band < 2) {
        // A square slice seen from above, one corner curling.
        p.Polygon({{2.0f, 4.0f}, {12.0f, 2.0f}, {14.0f, 11.0f}, {4.0f, 13.0f}}, look.body);
        p.Polygon({{4.0f, 13.0f}, {14.0f, 11.0f}, {14.0f, 12.5f}, {4.0f, 14.5f}}, look.shade);
    } else {
        // A wedge, melting at the front.
        p.Polygon({{1.0f, 9.0f}, {12.0f, 3.0f}, {15.0f, 6.0f}, {15.0f, 12.0f}, {1.0f, 12.0f}}, look.body);
        p.Polygon({{1.0f, 9.0f}, {15.0f, 6.0f}, {15.0f, 7.5f}, {1.0f, 10.5f}}, look.body.Lighter(0.25f));
        p.Rect(1, 10, 14, 3, look.shade);
        for (int n = 0; n < look.drips; ++n) {
            const int x = 3 + n * 3;
            p.Rect(x, 13, 2, n % 2 == 0 ? 2 : 1, DripColor(look, n));
        }
    }
    p.Outline(palette::kOutline);
    SeededRandom random(0xC4EE5F + static_cast<std::uint64_t>(index));
    auto body = [&](int x, int y) { return tile.At(x, y) == look.body; };
    switch (look.detail) {
        case Detail::Holes:
            for (auto [x, y] : {std::pair{5, 5}, std::pair{10, 4}, std::pair{8, 9}, std::pair{11, 9}}) {
                p.Disc(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 1.2f, look.shade);
            }
            break;
        case Detail::Flecks:
            for (int i = 0; i < 10; ++i) {
                const int x = random.Range(3, 13);
                const int y = random.Range(3, 12);
                if (body(x, y)) {
                    p.Dot(x, y, i % 2 == 0 ? palette::kTomato : palette::kLettuce);
                }
            }
            break;
        case Detail::Rind:
            p.Line(3, 4, 12, 2, Color::Hex(0x8A4A22));
            p.Line(12, 3, 14, 11, Color::Hex(0x8A4A22));
            break;
        case Detail::Browned:
            for (int i = 0; i < 8; ++i) {
                const int x = random.Range(3, 14);
                const int y = random.Range(5, 10);
                if (!tile.At(x, y).IsClear() && tile.At(x, y) != palette::kOutline) {
                    p.Dot(x, y, look.shade);
                }
            }
            break;
        case Detail::Bloom:
            p.Line(2, 9, 14, 6, palette::kHighlight);
            break;
        case Detail::Veins:
        case Detail::VeinsHoney:
            for (int i = 0; i < 3; ++i) {
                const int x = 3 + i * 4;
                p.Line(x, 11, x + 2, 7 - i % 2, Color::Hex(0x4C7FA8));
                p.Dot(x + 3, 7, Color::Hex(0x6E9FC4));
            }
            break;
        case Detail::Sparkle:
        case Detail::None:
            p.Line(4, 5, 7, 4, look.body.Lighter(0.45f));
            break;
    }
    if (band == 3) {
        RareSparkles(tile);
    }
    return tile;
}

}  // namespace bunstack::artgen
