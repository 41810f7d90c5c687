#include "bun_art.hpp"

#include "seeded_random.hpp"

#include <array>
#include <stdexcept>
#include <string>

namespace bunstack::artgen {

namespace {

enum class Finish { Plain, Glossy, Grill, Salt, Sparkle, Flakes };

struct BunLook {
    Color crust;
    Color crumb;
    int dome;     // rows the top half rises above its stacking rows
    Color seed;   // clear when the bun has no seeds
    Color seed2;  // a second seed colour for mixed grains
    int seedCount;
    Finish finish;
};

// Bands: plain (0-2), seeded (3-5), toasted (6-8), golden (9-11).
constexpr std::array<BunLook, kBunCount> kBuns = {{
    {palette::kBun, Color::Hex(0xFBE3B0), 4, {}, {}, 0, Finish::Plain},  // classic
    {Color::Hex(0xB97A40),
     Color::Hex(0xE3C08E),
     5,
     Color::Hex(0xE9D2A6),
     {},
     4,
     Finish::Plain},                                                             // wheat, oat flakes
    {Color::Hex(0xF3C978), Color::Hex(0xFFF4DA), 3, {}, {}, 0, Finish::Glossy},  // milk bun
    {palette::kBun, Color::Hex(0xFBE3B0), 4, Color::Hex(0xFFF6DC), {}, 9, Finish::Plain},  // sesame
    {Color::Hex(0xDB8C3A), Color::Hex(0xF7DDA8), 4, palette::kInk, {}, 9, Finish::Plain},  // black sesame
    {Color::Hex(0xC58848), Color::Hex(0xEBCB98), 5, Color::Hex(0x7FA03A), Color::Hex(0xF4E6C2), 10,
     Finish::Plain},                                                                           // multigrain
    {palette::kToasted, Color::Hex(0xD9894A), 4, Color::Hex(0xFFF6DC), {}, 7, Finish::Grill},  // toasted
                                                                                               // sesame
    {Color::Hex(0xA44E1C), Color::Hex(0xF5D496), 5, {}, {}, 0, Finish::Glossy},                // brioche
    {Color::Hex(0x6E3818), Color::Hex(0xE7C18A), 4, {}, {}, 0, Finish::Salt},                  // pretzel
    {palette::kGold, Color::Hex(0xFFEDB5), 4, Color::Hex(0xFFF8E0), {}, 7, Finish::Sparkle},   // golden
    {Color::Hex(0x3B3230), Color::Hex(0x6B5E5A), 4, {}, {}, 0, Finish::Flakes},  // charcoal, gold leaf
    {Color::Hex(0xE58FB8), Color::Hex(0xFFE3EF), 5, palette::kCoin, {}, 6, Finish::Sparkle},  // sakura, gold
                                                                                              // seeds
}};

const BunLook& Look(int index) {
    if (index < 0 || index >= kBunCount) {
        throw std::out_of_range("bun index " + std::to_string(index));
    }
    return kBuns[static_cast<std::size_t>(index)];
}

constexpr int kStackWidth = 22;

void AddFinish(Image& image, const BunLook& look, int index, int top, int bottom, bool onDome) {
    Painter p(image);
    SeededRandom random(0xB0B0 + static_cast<std::uint64_t>(index) * 31U + (onDome ? 7U : 0U));
    auto interior = [&](int x, int y) {
        const Color c = image.At(x, y);
        return !c.IsClear() && c != palette::kOutline && y >= top && y <= bottom;
    };
    if (look.seed.a != 0) {
        const int count = onDome ? look.seedCount : look.seedCount / 3;
        for (int placed = 0, tries = 0; placed < count && tries < 400; ++tries) {
            const int x = random.Range(2, image.Width() - 2);
            const int y = random.Range(top, bottom + 1);
            if (!interior(x, y) || !interior(x + 1, y) || image.At(x, y) == look.seed ||
                image.At(x - 1, y) == look.seed || image.At(x + 2, y) == look.seed ||
                image.At(x, y - 1) == look.seed || image.At(x, y + 1) == look.seed) {
                continue;
            }
            const Color c = look.seed2.a != 0 && placed % 2 == 1 ? look.seed2 : look.seed;
            p.Dot(x, y, c);
            // Sesame seeds read as short dashes at this size.
            if (image.Width() > 16) {
                p.Dot(x + 1, y, c.Darker(0.12f));
            }
            ++placed;
        }
    }
    switch (look.finish) {
        case Finish::Salt:
            for (int i = 0; i < 6; ++i) {
                const int x = random.Range(2, image.Width() - 2);
                const int y = random.Range(top, bottom + 1);
                if (interior(x, y)) {
                    p.Dot(x, y, palette::kHighlight);
                }
            }
            break;
        case Finish::Flakes:
            for (int i = 0; i < 7; ++i) {
                const int x = random.Range(2, image.Width() - 2);
                const int y = random.Range(top, bottom + 1);
                if (interior(x, y)) {
                    p.Dot(x, y, i % 3 == 0 ? palette::kCoin : palette::kGold);
                }
            }
            break;
        case Finish::Sparkle:
            break;
        default:
            break;
    }
}

}  // namespace

StackPicture PaintTopBun(int index) {
    const BunLook& look = Look(index);
    const int height = 3 + look.dome;
    Image image(kStackWidth, height);
    Painter p(image);
    const float cx = kStackWidth / 2.0f;
    // Dome: the upper half of an ellipse resting on the stacking rows.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < kStackWidth; ++x) {
            const float nx = (static_cast<float>(x) + 0.5f - cx) / cx;
            const float ny = (static_cast<float>(y) + 0.5f - static_cast<float>(height - 1)) /
                             (static_cast<float>(height) - 0.5f);
            if (nx * nx + ny * ny <= 1.0f) {
                p.Dot(x, y, look.crust);
            }
        }
    }
    image.Set(0, height - 1, {});
    image.Set(kStackWidth - 1, height - 1, {});
    p.EdgeOutline(palette::kOutline, true);
    // Light from the upper left: a bright rim under the top outline, a shine, a darker base.
    for (int x = 0; x < kStackWidth; ++x) {
        for (int y = 0; y < height - 2; ++y) {
            if (image.At(x, y) == look.crust && image.At(x, y - 1) == palette::kOutline) {
                image.Set(x, y, look.crust.Lighter(0.22f));
            }
        }
        if (image.At(x, height - 3) == look.crust) {
            image.Set(x, height - 3, look.crust.Darker(0.12f));
        }
        if (image.At(x, height - 2) != palette::kOutline) {
            image.Set(x, height - 2, look.crumb);
        }
    }
    const Color shine = look.finish == Finish::Glossy ? palette::kHighlight : look.crust.Lighter(0.55f);
    p.HLine(6, 2, look.finish == Finish::Glossy ? 4 : 3, shine);
    if (look.dome >= 4) {
        p.Dot(5, 3, shine.WithAlpha(200));
    }
    if (look.finish == Finish::Glossy && look.dome >= 5) {
        p.HLine(13, 2, 2, shine.WithAlpha(190));
    }
    if (look.finish == Finish::Salt) {
        // A pretzel's scored cross on the crown.
        p.Line(9, 1, 12, 3, look.crumb);
        p.Line(12, 1, 9, 3, look.crumb);
    }
    AddFinish(image, look, index, 1, height - 4, true);
    if (look.finish == Finish::Sparkle) {
        Twinkle(p, 16, 2);
    }
    return {image, 0};
}

StackPicture PaintBottomBun(int index) {
    const BunLook& look = Look(index);
    Image image(kStackWidth, 3);
    Painter p(image);
    p.Rect(0, 0, kStackWidth, 2, look.crust);
    p.Rect(1, 2, kStackWidth - 2, 1, look.crust);
    p.EdgeOutline(palette::kOutline, false);
    const bool toasted = look.finish == Finish::Grill || look.finish == Finish::Salt;
    p.HLine(2, 0, kStackWidth - 4, toasted ? look.crumb.Darker(0.1f) : look.crumb);
    if (look.finish == Finish::Grill) {
        for (int x = 3; x < kStackWidth - 3; x += 4) {
            p.Dot(x, 0, look.crust.Darker(0.35f));
        }
    }
    p.HLine(2, 1, 2, look.crust.Lighter(0.25f));
    if (look.finish == Finish::Sparkle || look.finish == Finish::Flakes) {
        p.Dot(15, 1, palette::kCoin);
        p.Dot(7, 1, palette::kHighlight);
    } else if (look.seed.a != 0) {
        p.Dot(9, 1, look.seed);
        p.Dot(15, 1, look.seed2.a != 0 ? look.seed2 : look.seed);
    } else if (look.finish == Finish::Glossy) {
        p.HLine(12, 1, 3, look.crust.Lighter(0.3f));
    }
    return {image, 0};
}

Image PaintBreadTile(int index) {
    const BunLook& look = Look(index);
    Image tile(16, 16);
    Painter p(tile);
    const float domeTop = 9.5f - static_cast<float>(look.dome) * 1.3f;
    // Crown: half an ellipse over a crumb line, then the heel.
    for (int y = 0; y <= 9; ++y) {
        for (int x = 1; x < 15; ++x) {
            const float nx = (static_cast<float>(x) + 0.5f - 8.0f) / 6.6f;
            const float ny = (static_cast<float>(y) + 0.5f - 10.0f) / (10.0f - domeTop);
            if (nx * nx + ny * ny <= 1.0f) {
                p.Dot(x, y, look.crust);
            }
        }
    }
    p.HLine(2, 10, 12, look.crumb);
    p.HLine(2, 11, 12, look.crumb.Darker(0.08f));
    p.HLine(2, 12, 12, look.crust);
    p.HLine(3, 13, 10, look.crust.Darker(0.15f));
    p.Outline(palette::kOutline);
    // Shading on the crown.
    for (int x = 0; x < 16; ++x) {
        for (int y = 0; y < 10; ++y) {
            if (tile.At(x, y) == look.crust && tile.At(x, y - 1) == palette::kOutline) {
                tile.Set(x, y, look.crust.Lighter(0.22f));
            }
        }
        if (tile.At(x, 9) == look.crust) {
            tile.Set(x, 9, look.crust.Darker(0.14f));
        }
    }
    const int shineY = static_cast<int>(domeTop) + 2;
    p.HLine(4, shineY, 2, look.finish == Finish::Glossy ? palette::kHighlight : look.crust.Lighter(0.55f));
    p.Dot(4, shineY + 1, look.crust.Lighter(0.4f));
    if (look.finish == Finish::Grill) {
        for (int x = 3; x < 13; x += 3) {
            p.Dot(x, 10, look.crust.Darker(0.25f));
            p.Dot(x + 1, 11, look.crust.Darker(0.25f));
        }
    }
    if (look.finish == Finish::Salt) {
        p.Line(7, shineY, 9, shineY + 2, look.crumb);
        p.Line(9, shineY, 7, shineY + 2, look.crumb);
    }
    AddFinish(tile, look, index, shineY - 1, 8, true);
    if (look.finish == Finish::Sparkle || look.finish == Finish::Flakes || index >= 9) {
        RareSparkles(tile);
    }
    return tile;
}

}  // namespace bunstack::artgen
