#include "cheese_art.hpp"

#include "seeded_random.hpp"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>

namespace bunstack::artgen {

namespace {

// The tile's subject: every cheese of a band has its own outline.
enum class Cut {
    Slice,        // the square slice, one corner curling
    TiltedSlice,  // the same slice turned the other way
    Block,        // a brick in three-quarter view
    Wedge,        // a triangle wedge
    Chunk,        // broken off, crumbly edge
    Ball,         // a round ball
    Wheel,        // a wheel with a wedge cut out
    Draped,       // a slice melting over an edge
    RoundWedge,   // a wedge cut from a round, rind on its back
    Mound,        // a soft round, bulging
};

enum class Detail { None, Holes, Flecks, Rind, Veins, Bloom };

struct CheeseLook {
    Cut cut;
    Color body;
    Color shade;
    Color rind;  // the wax, rind or cut face, clear when none
    int drips;   // melting strands in the side view and on the tile
    Detail detail;
};

constexpr Color kBlueVein = Color::Hex(0x3F6FA0);

// Bands: slices and blocks (0-3), flavoured (4-6), melting and soft (7-8), the blues (9-11).
constexpr auto kCheeses = std::to_array<CheeseLook>({
    {Cut::Slice, palette::kCheese, Color::Hex(0xE0A22A), {}, 0, Detail::None},              // slice
    {Cut::Block, Color::Hex(0xF8D77A), Color::Hex(0xDEB856), {}, 0, Detail::None},          // mild cheddar
    {Cut::Wedge, Color::Hex(0xF8D448), Color::Hex(0xD8AE2A), {}, 0, Detail::Holes},         // swiss
    {Cut::Chunk, Color::Hex(0xE05A14), Color::Hex(0xB8460C), {}, 0, Detail::None},          // sharp cheddar
    {Cut::Ball, Color::Hex(0xFAF6EA), Color::Hex(0xE2DAC4), {}, 0, Detail::None},           // mozzarella
    {Cut::TiltedSlice, Color::Hex(0xF6F0DA), Color::Hex(0xD8CCA0), {}, 0, Detail::Flecks},  // pepper jack
    {Cut::Wheel, Color::Hex(0xF2C060), Color::Hex(0xD49A3A), Color::Hex(0x7A2A1C), 0,
     Detail::Rind},                                                                  // smoked gouda
    {Cut::Draped, Color::Hex(0xF59A28), Color::Hex(0xD07A14), {}, 3, Detail::None},  // melted cheddar
    {Cut::RoundWedge, Color::Hex(0xF3D98C), Color::Hex(0xDCC070), Color::Hex(0xFBF8F0), 2,
     Detail::Bloom},                                                                  // brie
    {Cut::Chunk, Color::Hex(0xF0EEE0), Color::Hex(0xCFD2C8), {}, 2, Detail::Veins},   // blue
    {Cut::Mound, Color::Hex(0xC4E0D6), Color::Hex(0x9EC4B8), {}, 3, Detail::Veins},   // creamy blue
    {Cut::Draped, Color::Hex(0xBCCEF2), Color::Hex(0x94AAD8), {}, 4, Detail::Veins},  // melting blue
});
static_assert(kCheeses.size() == IngredientCount(FOOD_TYPE::Cheese), "one look per cheese of the catalogue");

const CheeseLook& Look(int index) {
    if (index < 0 || index >= IngredientCount(FOOD_TYPE::Cheese)) {
        throw std::out_of_range("cheese index " + std::to_string(index));
    }
    return kCheeses[static_cast<std::size_t>(index)];
}

int StackWidth(const CheeseLook& look) {
    return look.cut == Cut::Ball || look.cut == Cut::Mound ? 24 : 26;
}

void PaintTileBody(Painter& p, const CheeseLook& look) {
    const Color body = look.body;
    switch (look.cut) {
        case Cut::Slice:
            p.Polygon({{2.0f, 4.0f}, {12.0f, 2.0f}, {14.0f, 11.0f}, {4.0f, 13.0f}}, body);
            p.Polygon({{4.0f, 13.0f}, {14.0f, 11.0f}, {14.0f, 12.5f}, {4.0f, 14.5f}}, look.shade);
            break;
        case Cut::Block:
            // Top face, front face, end face.
            p.Polygon({{1.0f, 6.0f}, {6.0f, 3.0f}, {15.0f, 3.0f}, {10.0f, 6.0f}}, body.Lighter(0.3f));
            p.Rect(1, 6, 9, 7, body);
            p.Polygon({{10.0f, 6.0f}, {15.0f, 3.0f}, {15.0f, 10.0f}, {10.0f, 13.0f}}, look.shade);
            break;
        case Cut::Wedge:
            p.Polygon({{1.0f, 10.0f}, {13.0f, 2.0f}, {15.0f, 5.0f}, {15.0f, 13.0f}, {1.0f, 13.0f}}, body);
            p.Polygon({{1.0f, 10.0f}, {15.0f, 5.0f}, {15.0f, 6.5f}, {1.0f, 11.5f}}, body.Lighter(0.25f));
            p.Polygon({{13.0f, 2.0f}, {15.0f, 5.0f}, {15.0f, 13.0f}, {13.0f, 13.0f}}, look.shade);
            break;
        case Cut::Chunk:
            // A broken block: flat top, crumbled right side.
            p.Polygon({{1.0f, 5.0f},
                       {9.0f, 3.0f},
                       {12.0f, 5.0f},
                       {14.0f, 4.0f},
                       {15.0f, 8.0f},
                       {13.0f, 9.0f},
                       {14.0f, 12.0f},
                       {11.0f, 14.0f},
                       {2.0f, 14.0f}},
                      body);
            p.Polygon({{1.0f, 5.0f}, {9.0f, 3.0f}, {12.0f, 5.0f}, {4.0f, 7.5f}}, body.Lighter(0.3f));
            break;
        case Cut::TiltedSlice:
            p.Polygon({{14.0f, 4.0f}, {4.0f, 2.0f}, {2.0f, 11.0f}, {12.0f, 13.0f}}, body);
            p.Polygon({{12.0f, 13.0f}, {2.0f, 11.0f}, {2.0f, 12.5f}, {12.0f, 14.5f}}, look.shade);
            break;
        case Cut::Ball:
            // A fresh ball tied off at the top.
            p.Disc(8.0f, 9.0f, 6.0f, body);
            p.Polygon({{6.5f, 3.5f}, {8.0f, 1.0f}, {9.5f, 3.5f}}, body);
            break;
        case Cut::Wheel:
            // A wheel seen from above in its wax rind, a wedge cut out of it.
            p.Disc(8.0f, 8.0f, 7.0f, look.rind);
            p.Disc(8.0f, 8.0f, 5.8f, body);
            p.Polygon({{8.0f, 8.0f}, {16.0f, 3.0f}, {16.0f, 13.0f}}, palette::kClear);
            for (int y = 0; y < 16; ++y) {
                for (int x = 8; x < 16; ++x) {
                    const float dx = static_cast<float>(x) + 0.5f - 8.0f;
                    const float dy = static_cast<float>(y) + 0.5f - 8.0f;
                    if (dx > 0.0f && std::abs(dy) < dx * 0.62f) {
                        p.Target().Set(x, y, palette::kClear);
                    }
                }
            }
            break;
        case Cut::Draped:
            // A slice lying over an edge, strands running off it.
            p.Polygon({{1.0f, 3.0f}, {15.0f, 3.0f}, {15.0f, 8.0f}, {1.0f, 8.0f}}, body);
            p.Rect(1, 8, 14, 1, look.shade);
            for (int n = 0; n < look.drips; ++n) {
                const int x = 2 + n * 12 / look.drips + (n % 2);
                const int length = 3 + (n % 2 == 0 ? 3 : 1);
                p.Rect(x, 8, 3, length, body);
                p.Rect(x + 1, 8 + length, 1, 1, body);
            }
            break;
        case Cut::RoundWedge:
            // A wedge of a round cheese: the white rind along its curved back.
            p.Polygon({{2.0f, 12.0f},
                       {9.0f, 2.0f},
                       {12.0f, 3.0f},
                       {14.5f, 6.0f},
                       {15.0f, 9.0f},
                       {15.0f, 13.0f},
                       {2.0f, 13.0f}},
                      look.rind);
            p.Polygon({{2.0f, 12.0f}, {9.0f, 2.0f}, {11.0f, 4.0f}, {13.0f, 7.0f}, {13.0f, 12.0f}}, body);
            break;
        case Cut::Mound:
            // A soft round bulging out at its foot.
            p.Ellipse(8.0f, 7.0f, 6.6f, 5.0f, body);
            p.Rect(1, 7, 14, 4, body);
            for (int n = 0; n < look.drips; ++n) {
                const int x = 3 + n * 4;
                p.Rect(x, 11, 2, n % 2 == 0 ? 3 : 2, body);
            }
            break;
    }
}

void PaintTileDetails(Painter& p, const CheeseLook& look, int index) {
    const Image& tile = p.Target();
    SeededRandom random(0xC4EE5F + static_cast<std::uint64_t>(index));
    auto on = [&](int x, int y) {
        const Color c = tile.At(x, y);
        return c == look.body || c == look.body.Lighter(0.3f) || c == look.body.Lighter(0.25f);
    };
    switch (look.detail) {
        case Detail::Holes:
            for (auto [x, y, r] : {std::tuple{5.0f, 11.5f, 1.3f}, std::tuple{9.0f, 9.0f, 1.6f},
                                   std::tuple{12.0f, 11.5f, 1.0f}, std::tuple{11.0f, 5.5f, 0.9f}}) {
                p.Disc(x, y, r, look.shade.Darker(0.1f));
            }
            break;
        case Detail::Flecks:
            for (int i = 0, tries = 0; i < 12 && tries < 300; ++tries) {
                const int x = random.Range(2, 14);
                const int y = random.Range(2, 13);
                if (on(x, y)) {
                    p.Dot(x, y, i % 2 == 0 ? palette::kTomato : palette::kLeafDark);
                    ++i;
                }
            }
            break;
        case Detail::Rind:
            // The wax's shine and the smoky speckle of the cheese.
            p.HLine(4, 2, 3, look.rind.Lighter(0.45f));
            for (auto [x, y] : {std::pair{5, 6}, std::pair{7, 10}, std::pair{4, 9}, std::pair{9, 5}}) {
                p.Dot(x, y, look.shade);
            }
            break;
        case Detail::Veins:
            for (int i = 0, tries = 0; i < 9 && tries < 400; ++tries) {
                const int x = random.Range(2, 14);
                const int y = random.Range(2, 13);
                if (on(x, y) && on(x + 1, y + 1)) {
                    p.Dot(x, y, kBlueVein);
                    p.Dot(x + 1, y + 1, kBlueVein.Lighter(0.25f));
                    ++i;
                }
            }
            break;
        case Detail::Bloom:
            p.Dot(6, 9, look.shade);
            p.Dot(9, 7, look.shade);
            break;
        case Detail::None:
            break;
    }
    if (look.cut == Cut::Ball) {
        p.Bevel(look.body, palette::kHighlight, look.shade);
    }
    // A sheen on the upper left of every cheese.
    for (int y = 1; y < 8; ++y) {
        for (int x = 1; x < 8; ++x) {
            if (on(x, y) && !on(x - 1, y) && !on(x, y - 1)) {
                p.Dot(x + 1, y + 1, look.body.Lighter(0.5f));
                return;
            }
        }
    }
}

}  // namespace

StackPicture PaintCheeseStack(int index) {
    const CheeseLook& look = Look(index);
    const int w = StackWidth(look);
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
        PaintDrop(p, drops[static_cast<std::size_t>(n)], 2, look.body);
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
                p.Dot(x + 1, 0, look.shade.Darker(0.15f));
            }
            break;
        case Detail::Flecks:
            for (int x = 3; x < w - 3; x += 3) {
                p.Dot(x, x % 2, (x / 3) % 2 == 0 ? palette::kTomato : palette::kLeafDark);
            }
            break;
        case Detail::Rind:
            p.HLine(1, 0, w - 2, look.rind);
            p.Dot(0, 1, look.rind);
            p.Dot(w - 1, 1, look.rind);
            break;
        case Detail::Bloom:
            p.HLine(1, 0, w - 2, look.rind);
            break;
        case Detail::Veins:
            for (int x = 2; x < w - 2; x += 3) {
                p.Dot(x + random.Range(0, 2), random.Range(0, 2), kBlueVein);
            }
            break;
        case Detail::None:
            p.HLine(3, 0, 4, look.body.Lighter(0.35f));
            break;
    }
    if (IngredientGrade(FOOD_TYPE::Cheese, index) == kFanciestGrade) {
        p.Dot(5, 0, palette::kHighlight);
        p.Dot(w - 7, 0, palette::kCoin);
    }
    return {image, below};
}

Image PaintCheeseTile(int index) {
    const CheeseLook& look = Look(index);
    return PaintOutlinedTile(
        IngredientGrade(FOOD_TYPE::Cheese, index) == kFanciestGrade,
        [&](Painter& p) { PaintTileBody(p, look); }, [&](Painter& p) { PaintTileDetails(p, look, index); });
}

}  // namespace bunstack::artgen
