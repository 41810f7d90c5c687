#include "bun_art.hpp"

#include "seeded_random.hpp"

#include <array>
#include <stdexcept>
#include <string>

namespace bunstack::artgen {

namespace {

// What tells the buns apart at a glance: each has its own outline on the tile.
enum class Shape {
    Dome,     // the classic half ball
    Tall,     // a high round crown
    Pillow,   // soft and square shouldered, taller than wide
    Small,    // a little roll
    Flat,     // low and wide on a thick heel
    Loaf,     // square shouldered
    Open,     // crown lifted off the heel, showing the toasted faces
    TopKnot,  // a small ball baked on the crown
    Knot,     // twisted into a pretzel
    Glowing,  // rays of light around the crown
    Glazed,   // honey running down over the heel
    Crowned,  // a little gold crown on top
};

enum class Finish { Plain, Glossy, Salt, GoldLeaf };

struct BunLook {
    Color crust;
    Color crumb;
    Shape shape;
    int dome;     // rows the top half's side view rises above its stacking rows
    Color seed;   // clear when the bun has no seeds
    Color seed2;  // a second seed colour for mixed grains
    int seedCount;
    Finish finish;
};

constexpr Color kHoney = Color::Hex(0xFFC43A);
constexpr Color kToastFace = Color::Hex(0xC07A34);

// Bands: plain (0-2), seeded (3-5), toasted and baked (6-8), golden (9-11).
// crust, crumb, tile shape, side view dome, seed, second seed, seeds in the side view, finish
constexpr auto kBuns = std::to_array<BunLook>({
    // plain
    {palette::kBun, Color::Hex(0xFBE3B0), Shape::Dome, 4, {}, {}, 0, Finish::Plain},
    // milk
    {Color::Hex(0xF5CC84), Color::Hex(0xFFF6E2), Shape::Pillow, 6, {}, {}, 0, Finish::Glossy},
    // wheat, oat flakes
    {Color::Hex(0xA86A38), Color::Hex(0xE3C08E), Shape::Flat, 3, Color::Hex(0xE9D2A6), {}, 5, Finish::Plain},
    // sesame
    {Color::Hex(0xD9752E), Color::Hex(0xFBE3B0), Shape::Tall, 5, Color::Hex(0xFFF6DC), {}, 16, Finish::Plain},
    // poppy seed
    {Color::Hex(0xF0BE72), Color::Hex(0xFFF0CC), Shape::Small, 3, palette::kInk, {}, 10, Finish::Plain},
    // multigrain: pumpkin seeds and oats
    {Color::Hex(0x86684A), Color::Hex(0xE3C79A), Shape::Loaf, 4, Color::Hex(0x8FB04A), Color::Hex(0xF4E6C2),
     12, Finish::Plain},
    // toasted
    {Color::Hex(0xC98A48), Color::Hex(0xF5D496), Shape::Open, 4, {}, {}, 0, Finish::Plain},
    // brioche
    {Color::Hex(0x8A3A14), Color::Hex(0xF5D496), Shape::TopKnot, 4, {}, {}, 0, Finish::Glossy},
    // pretzel
    {Color::Hex(0x6A2E12), Color::Hex(0xE7C18A), Shape::Knot, 4, {}, {}, 0, Finish::Salt},
    // golden
    {palette::kGold, Color::Hex(0xFFF1C0), Shape::Glowing, 4, {}, {}, 0, Finish::Glossy},
    // honey gold
    {Color::Hex(0x985010), Color::Hex(0xFFE2A0), Shape::Glazed, 4, {}, {}, 0, Finish::Glossy},
    // royal crown: a charcoal bun under gold leaf
    {Color::Hex(0x3B3230), Color::Hex(0xF5D496), Shape::Crowned, 4, {}, {}, 0, Finish::GoldLeaf},
});
static_assert(kBuns.size() == IngredientCount(FOOD_TYPE::Top), "one look per bun of the catalogue");

const BunLook& Look(int index) {
    if (index < 0 || index >= IngredientCount(FOOD_TYPE::Top)) {
        throw std::out_of_range("bun index " + std::to_string(index));
    }
    return kBuns[static_cast<std::size_t>(index)];
}

constexpr int kStackWidth = 22;

bool IsCrust(const Image& image, const BunLook& look, int x, int y) {
    const Color c = image.At(x, y);
    return c == look.crust || c == look.crust.Lighter(0.22f) || c == look.crust.Darker(0.14f);
}

// Seeds, salt or gold leaf scattered over the crust between rows top and bottom.
void AddFinish(Image& image, const BunLook& look, int index, int top, int bottom, int seedCount) {
    Painter p(image);
    SeededRandom random(0xB0B0 + static_cast<std::uint64_t>(index) * 31U +
                        static_cast<std::uint64_t>(seedCount));
    const bool dashes = image.Width() > 16;
    for (int placed = 0, tries = 0; look.seed.a != 0 && placed < seedCount && tries < 600; ++tries) {
        const int x = random.Range(1, image.Width() - 1);
        const int y = random.Range(top, bottom + 1);
        const bool room = IsCrust(image, look, x, y) && IsCrust(image, look, x - 1, y) &&
                          IsCrust(image, look, x + 1, y) && (!dashes || IsCrust(image, look, x + 2, y)) &&
                          IsCrust(image, look, x, y - 1) && IsCrust(image, look, x, y + 1);
        if (!room) {
            continue;
        }
        const Color c = look.seed2.a != 0 && placed % 2 == 1 ? look.seed2 : look.seed;
        p.Dot(x, y, c);
        // Sesame and grains read as short dashes in the wide side view.
        if (dashes && look.seed != palette::kInk) {
            p.Dot(x + 1, y, c.Darker(0.12f));
        }
        ++placed;
    }
    const int flecks = look.finish == Finish::Salt ? 10 : (look.finish == Finish::GoldLeaf ? 6 : 0);
    for (int i = 0, tries = 0; i < flecks && tries < 200; ++tries) {
        const int x = random.Range(2, image.Width() - 2);
        const int y = random.Range(top, bottom + 1);
        if (!IsCrust(image, look, x, y) || !IsCrust(image, look, x + 1, y)) {
            continue;
        }
        if (look.finish == Finish::Salt) {
            p.Dot(x, y, palette::kHighlight);
        } else {
            // Gold leaf: small two-texel flakes.
            p.Dot(x, y, palette::kCoin);
            p.Dot(x + 1, y, palette::kGold);
        }
        ++i;
    }
}

// Seeds in staggered rows over the crown of a tile, from row `top` down to the crumb line.
void SeedPattern(Painter& p, const Image& tile, const BunLook& look, int top) {
    if (look.seed.a == 0) {
        return;
    }
    // Poppy seeds are tiny and many: single dots on a tighter grid.
    const bool dots = look.seed == palette::kInk;
    const int step = dots ? 3 : 4;
    int placed = 0;
    for (int y = top + 1; y <= 8; y += dots ? 1 : 2) {
        for (int x = 2 + (dots ? y % step : ((y - top) / 2) % 2 * 2); x <= 13; x += step) {
            if (!IsCrust(tile, look, x, y) || (!dots && !IsCrust(tile, look, x + 1, y))) {
                continue;
            }
            const Color c = look.seed2.a != 0 && placed % 2 == 1 ? look.seed2 : look.seed;
            p.Dot(x, y, c);
            if (!dots) {
                p.Dot(x + 1, y, c.Darker(0.1f));
            }
            ++placed;
        }
    }
}

// The upper half of an ellipse standing on row `base`, its top at `top`.
void Crown(Painter& p, float cx, float rx, float top, float base, Color c) {
    const int first = static_cast<int>(top);
    for (int y = first; y < static_cast<int>(base); ++y) {
        for (int x = 0; x < p.Target().Width(); ++x) {
            const float nx = (static_cast<float>(x) + 0.5f - cx) / rx;
            const float ny = (static_cast<float>(y) + 0.5f - base) / (base - top);
            if (nx * nx + ny * ny <= 1.0f) {
                p.Dot(x, y, c);
            }
        }
    }
}

// Crumb line and heel under a crown: `rows` rows from `y`, the last one narrower.
void Heel(Painter& p, const BunLook& look, int x, int width, int y, int rows, Color face) {
    p.HLine(x, y, width, face);
    for (int r = 1; r < rows; ++r) {
        const bool last = r == rows - 1;
        p.HLine(x + (last ? 1 : 0), y + r, width - (last ? 2 : 0),
                last ? look.crust.Darker(0.15f) : look.crust);
    }
}

void PaintTileBody(Painter& p, const BunLook& look) {
    const Color c = look.crust;
    switch (look.shape) {
        case Shape::Dome:
            Crown(p, 8.0f, 6.6f, 3.5f, 10.0f, c);
            Heel(p, look, 2, 12, 10, 4, look.crumb);
            break;
        case Shape::Tall:
            Crown(p, 8.0f, 7.6f, 0.5f, 10.0f, c);
            Heel(p, look, 2, 12, 10, 3, look.crumb);
            break;
        case Shape::Pillow:
            p.RoundRect(2, 1, 12, 10, 5, c);
            Heel(p, look, 2, 12, 10, 3, look.crumb);
            break;
        case Shape::Small:
            Crown(p, 8.0f, 5.2f, 4.5f, 10.0f, c);
            Heel(p, look, 4, 8, 10, 3, look.crumb);
            break;
        case Shape::Flat:
            Crown(p, 8.0f, 7.1f, 5.5f, 10.0f, c);
            Heel(p, look, 1, 14, 10, 4, look.crumb);
            break;
        case Shape::Loaf:
            p.RoundRect(1, 2, 14, 9, 5, c);
            p.Rect(1, 8, 14, 2, c);
            Heel(p, look, 1, 14, 10, 3, look.crumb);
            break;
        case Shape::Open:
            // The crown lifted off its heel, both cut faces toasted golden.
            Crown(p, 8.0f, 6.8f, 0.5f, 5.0f, c);
            p.HLine(2, 5, 12, kToastFace);
            Heel(p, look, 2, 12, 10, 4, kToastFace);
            break;
        case Shape::TopKnot:
            Crown(p, 8.0f, 6.4f, 5.5f, 10.0f, c);
            p.Ellipse(8.0f, 4.0f, 3.6f, 3.0f, c);
            Heel(p, look, 2, 12, 10, 4, look.crumb);
            break;
        case Shape::Knot:
            // A loop of dough whose two ends cross low and rest on its sides.
            p.Ring(8.0f, 7.5f, 7.2f, 6.2f, 2.0f, c);
            for (int dx = 0; dx < 2; ++dx) {
                p.Line(5 + dx, 13, 13 + dx, 5, c);
                p.Line(10 + dx, 13, 2 + dx, 5, c);
            }
            break;
        case Shape::Glowing:
            Crown(p, 8.0f, 5.6f, 4.5f, 10.0f, c);
            Heel(p, look, 3, 10, 10, 3, look.crumb);
            break;
        case Shape::Glazed: {
            Crown(p, 8.0f, 6.8f, 2.5f, 10.0f, c);
            Heel(p, look, 3, 10, 10, 3, look.crumb);
            // Honey poured over the crown: a wavy edge, and a drip down each side.
            constexpr std::array<int, 16> kDepth = {0, 4, 3, 2, 3, 5, 3, 2, 2, 4, 6, 4, 2, 3, 4, 0};
            for (int x = 1; x < 15; ++x) {
                int top = 0;
                while (top < 10 && p.Target().At(x, top).IsClear()) {
                    ++top;
                }
                p.Rect(x, top, 1, kDepth[static_cast<std::size_t>(x)], kHoney);
            }
            for (const int x : {1, 14}) {
                p.VLine(x, 7, 5, kHoney);
                p.Rect(x == 1 ? 0 : 14, 12, 2, 2, kHoney);
            }
            break;
        }
        case Shape::Crowned:
            Crown(p, 8.0f, 6.6f, 6.0f, 10.0f, c);
            Heel(p, look, 2, 12, 10, 4, look.crumb);
            p.Polygon({{3.5f, 6.5f},
                       {3.5f, 1.0f},
                       {6.0f, 4.0f},
                       {8.0f, 0.0f},
                       {10.0f, 4.0f},
                       {12.5f, 1.0f},
                       {12.5f, 6.5f}},
                      palette::kGold);
            break;
    }
}

void PaintTileDetails(Painter& p, const BunLook& look, int index) {
    Image& tile = p.Target();
    p.Bevel(look.crust, look.crust.Lighter(0.22f), look.crust.Darker(0.14f));
    const Color shine = look.finish == Finish::Glossy ? palette::kHighlight : look.crust.Lighter(0.55f);
    int top = 0;
    while (top < 16 && tile.At(5, top) != look.crust.Lighter(0.22f) && tile.At(5, top) != look.crust) {
        ++top;
    }
    p.HLine(4, top + 1, 2, shine);
    p.Dot(4, top + 2, shine.WithAlpha(190));
    switch (look.shape) {
        case Shape::Crowned:
            p.Dot(8, 2, palette::kBadgeRed);
            p.HLine(4, 5, 8, palette::kGoldDeep);
            break;
        case Shape::Glazed:
            p.HLine(5, 5, 5, kHoney.Lighter(0.3f));
            break;
        case Shape::Glowing:
            for (auto [x, y] :
                 {std::pair{1, 3}, std::pair{14, 3}, std::pair{0, 8}, std::pair{15, 8}, std::pair{8, 1}}) {
                p.Dot(x, y, palette::kCoin);
            }
            break;
        case Shape::Knot:
            // The upper arm lies over the lower one where they cross.
            p.Dot(8, 10, look.crust.Lighter(0.3f));
            p.Dot(9, 10, look.crust.Lighter(0.3f));
            break;
        case Shape::Open:
            for (int x = 3; x < 13; x += 3) {
                p.Dot(x, 5, kToastFace.Darker(0.3f));
                p.Dot(x + 1, 10, kToastFace.Darker(0.3f));
            }
            break;
        case Shape::TopKnot:
            // The crease where the knob sits on the crown.
            p.HLine(6, 5, 4, look.crust.Darker(0.3f));
            break;
        default:
            break;
    }
    SeedPattern(p, tile, look, top);
    AddFinish(tile, look, index, top + 1, 9, 0);
}

}  // namespace

StackPicture PaintTopBun(int index) {
    const BunLook& look = Look(index);
    const int extra = look.shape == Shape::TopKnot ? 2 : (look.shape == Shape::Crowned ? 3 : 0);
    const int height = 3 + look.dome + extra;
    Image image(kStackWidth, height);
    Painter p(image);
    const float cx = kStackWidth / 2.0f;
    const float domeTop = static_cast<float>(extra);
    // Dome: the upper half of an ellipse resting on the stacking rows.
    for (int y = extra; y < height; ++y) {
        for (int x = 0; x < kStackWidth; ++x) {
            const float nx = (static_cast<float>(x) + 0.5f - cx) / cx;
            const float ny = (static_cast<float>(y) + 0.5f - static_cast<float>(height - 1)) /
                             (static_cast<float>(height) - 0.5f - domeTop);
            if (nx * nx + ny * ny <= 1.0f) {
                p.Dot(x, y, look.crust);
            }
        }
    }
    if (look.shape == Shape::TopKnot) {
        p.Ellipse(cx, 2.5f, 3.5f, 2.5f, look.crust);
    }
    if (look.shape == Shape::Crowned) {
        p.Polygon({{7.0f, 4.0f},
                   {7.0f, 0.0f},
                   {9.0f, 2.0f},
                   {11.0f, 0.0f},
                   {13.0f, 2.0f},
                   {15.0f, 0.0f},
                   {15.0f, 4.0f}},
                  palette::kGold);
    }
    image.Set(0, height - 1, {});
    image.Set(kStackWidth - 1, height - 1, {});
    p.EdgeOutline(palette::kOutline, true);
    p.Bevel(look.crust, look.crust.Lighter(0.22f), look.crust);
    for (int x = 0; x < kStackWidth; ++x) {
        if (image.At(x, height - 3) == look.crust) {
            image.Set(x, height - 3, look.crust.Darker(0.12f));
        }
        if (image.At(x, height - 2) != palette::kOutline) {
            image.Set(x, height - 2, look.shape == Shape::Open ? kToastFace : look.crumb);
        }
    }
    const Color shine = look.finish == Finish::Glossy ? palette::kHighlight : look.crust.Lighter(0.55f);
    p.HLine(6, extra + 2, 3, shine);
    p.Dot(5, extra + 3, shine.WithAlpha(200));
    switch (look.shape) {
        case Shape::Knot:
            p.Line(9, extra + 1, 12, extra + 3, look.crumb);
            p.Line(12, extra + 1, 9, extra + 3, look.crumb);
            break;
        case Shape::Glazed:
            for (int x : {4, 9, 15}) {
                p.VLine(x, height - 5, 2, kHoney);
            }
            p.HLine(8, extra + 1, 6, kHoney);
            break;
        case Shape::Crowned:
            p.Dot(11, 2, palette::kBadgeRed);
            break;
        case Shape::Glowing:
            Twinkle(p, 16, extra + 2);
            break;
        case Shape::Open:
            for (int x = 3; x < kStackWidth - 3; x += 4) {
                p.Dot(x, height - 2, kToastFace.Darker(0.3f));
            }
            break;
        default:
            break;
    }
    AddFinish(image, look, index, extra + 1, height - 4, look.seedCount);
    return {image, 0};
}

StackPicture PaintBottomBun(int index) {
    const BunLook& look = Look(index);
    Image image(kStackWidth, 3);
    Painter p(image);
    p.Rect(0, 0, kStackWidth, 2, look.crust);
    p.Rect(1, 2, kStackWidth - 2, 1, look.crust);
    p.EdgeOutline(palette::kOutline, false);
    const Color face = look.shape == Shape::Open ? kToastFace : look.crumb;
    p.HLine(2, 0, kStackWidth - 4, face);
    if (look.shape == Shape::Open) {
        for (int x = 3; x < kStackWidth - 3; x += 4) {
            p.Dot(x, 0, kToastFace.Darker(0.3f));
        }
    }
    if (look.shape == Shape::Glazed) {
        p.HLine(5, 0, 4, kHoney);
        p.HLine(13, 0, 3, kHoney);
    }
    p.HLine(2, 1, 2, look.crust.Lighter(0.25f));
    if (look.finish == Finish::GoldLeaf || look.shape == Shape::Glowing) {
        p.Dot(15, 1, palette::kCoin);
        p.Dot(7, 1, palette::kHighlight);
    } else if (look.seed.a != 0) {
        p.Dot(9, 1, look.seed);
        p.Dot(15, 1, look.seed2.a != 0 ? look.seed2 : look.seed);
    } else if (look.finish == Finish::Salt) {
        p.Dot(8, 1, palette::kHighlight);
        p.Dot(14, 1, palette::kHighlight);
    } else if (look.finish == Finish::Glossy) {
        p.HLine(12, 1, 3, look.crust.Lighter(0.3f));
    }
    return {image, 0};
}

Image PaintBreadTile(int index) {
    const BunLook& look = Look(index);
    return PaintOutlinedTile(
        IngredientGrade(FOOD_TYPE::Top, index) == kFanciestGrade, [&](Painter& p) { PaintTileBody(p, look); },
        [&](Painter& p) { PaintTileDetails(p, look, index); });
}

}  // namespace bunstack::artgen
