/*
 * Paints each vegetable in two ways: a thin side view for the stack and a face-on picture for its
 * tile. Both public functions look up the index in kVegetables, whose row gives a side style, a
 * tile outline and three colours; a switch on the style or the outline then does the painting.
 * Vegetables that share a side style differ mainly by colour and piece width, while a tile is
 * split into body shapes and details laid over them. Row order must follow the catalogue, since
 * the index is the only link between the two.
 */
#include "vegetable_art.hpp"

#include "seeded_random.hpp"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>

namespace bunstack::artgen {

namespace {

// How the layer looks from the side, in the stack.
enum class Side { Leaf, Slices, Rings, Discs, Strands, Caps, Fan, Leaves, Mix };

// What the tile shows; each vegetable of a band has its own outline.
enum class Tile {
    FrillyLeaf,   // lettuce
    Slice,        // a round slice with seeds in chambers
    Ring,         // onion rings, a hole through the middle
    Chips,        // a pickle: two chips overlapping
    Round,        // a cucumber slice: rind, flesh, seeds
    Heap,         // coleslaw
    Pepper,       // three pepper rings, red, yellow and green
    Chilli,       // a curved chilli with its stem
    Tangle,       // caramelised onion curls
    Mushroom,     // two mushrooms
    HalfAvocado,  // the half with its stone
    Strips,       // a roasted pepper opened flat
    SmallLeaves,  // arugula
    Dried,        // sun-dried tomato pieces
    Bouquet,      // a salad of mixed leaves
};

// The three colours have no fixed meaning; each branch decides what it paints with them. On the
// bell pepper's tile they are the three rings, on the avocado's tile `accent` is the skin and
// `inner` the flesh.
struct VegLook {
    Side side;
    Tile tile;
    Color main;
    Color inner;
    Color accent;
    // Zero for the styles that ignore it. Fan uses it as a loop step, so there it must be above
    // zero or the loop never ends; Slices and Caps subtract up to 4 from it for their inner lines.
    int pieceWidth;  // width of one slice, ring or cap in the side view
};

constexpr Color kSeed = Color::Hex(0xFFE08A);
constexpr Color kChar = Color::Hex(0x3A1E14);

// Bands: basics (0-3), fresh extras (4-7), cooked (8-11), gourmet (12-15).
constexpr auto kVegetables = std::to_array<VegLook>({
    // lettuce
    {Side::Leaf, Tile::FrillyLeaf, palette::kLettuce, Color::Hex(0xA8E07A), palette::kLeafDark, 0},
    // tomato
    {Side::Slices, Tile::Slice, palette::kTomato, Color::Hex(0xFF8A7A), kSeed, 10},
    // onion
    {Side::Rings, Tile::Ring, Color::Hex(0xF4EAD0), Color::Hex(0xFFFBF0), Color::Hex(0xD8C8A8), 8},
    // pickles
    {Side::Discs, Tile::Chips, Color::Hex(0x6E8F2A), Color::Hex(0xB4CC5A), Color::Hex(0xD8E48A), 6},
    // cucumber
    {Side::Discs, Tile::Round, Color::Hex(0x2F7A32), Color::Hex(0xCDEAA4), Color::Hex(0xEEF6D0), 6},
    // red onion
    {Side::Rings, Tile::Ring, palette::kOnion, Color::Hex(0xF6E0F6), Color::Hex(0x8A3E90), 8},
    // coleslaw
    {Side::Strands, Tile::Heap, Color::Hex(0xD2E8A4), Color::Hex(0xF4F6E0), Color::Hex(0xF08A2A), 0},
    // bell pepper: red, yellow and green rings
    {Side::Rings, Tile::Pepper, palette::kTomato, Color::Hex(0xF5C020), Color::Hex(0x58A83A), 8},
    // jalapeño
    {Side::Rings, Tile::Chilli, Color::Hex(0x2E8A2A), Color::Hex(0xE8F2B0), Color::Hex(0xF2D04A), 6},
    // grilled onion
    {Side::Strands, Tile::Tangle, Color::Hex(0xB5672A), Color::Hex(0xE0A050), Color::Hex(0x7A3E1C), 0},
    // mushrooms
    {Side::Caps, Tile::Mushroom, Color::Hex(0x8C6A4E), Color::Hex(0xE8D6BC), Color::Hex(0xF2E6D2), 7},
    // avocado
    {Side::Fan, Tile::HalfAvocado, Color::Hex(0x7BB23A), Color::Hex(0xE0EC90), Color::Hex(0x2E5A1E), 6},
    // roasted pepper
    {Side::Slices, Tile::Strips, Color::Hex(0xD8301E), Color::Hex(0xF0583C), kChar, 12},
    // arugula
    {Side::Leaves, Tile::SmallLeaves, Color::Hex(0x2F7A2A), Color::Hex(0x5FAA3E), Color::Hex(0x1E5A1E), 0},
    // sun-dried tomato
    {Side::Slices, Tile::Dried, Color::Hex(0x8E1E1A), Color::Hex(0xB8382A), Color::Hex(0x5A0E0E), 9},
    // gold leaf salad
    {Side::Mix, Tile::Bouquet, palette::kLettuce, Color::Hex(0xA03A6A), palette::kGold, 0},
});
// to_array takes the size from the rows, so adding a vegetable to the catalogue without a row here
// stops the build. Only the count is checked; a swapped pair of rows would compile and show the
// wrong picture.
static_assert(kVegetables.size() == IngredientCount(FOOD_TYPE::Vegetable),
              "one look per vegetable of the catalogue");

const VegLook& Look(int index) {
    // Tested while the index is still signed, since the cast below would turn -1 into a huge
    // number. Both painters come through here first, so the code after it can rely on a valid row.
    if (index < 0 || index >= IngredientCount(FOOD_TYPE::Vegetable)) {
        throw std::out_of_range("vegetable index " + std::to_string(index));
    }
    return kVegetables[static_cast<std::size_t>(index)];
}

constexpr std::array<Color, 5> kRainbow = {palette::kTomato, Color::Hex(0xF7913A), palette::kCheese,
                                           palette::kLettuce, palette::kOnion};

// Row 0 is the top; the picture's last row is its outline line.
StackPicture SideView(const VegLook& look, int index) {
    // Each branch paints the silhouette rows first, then calls EdgeOutline, and adds the inner
    // marks last so that nothing is drawn over them. The marks stay off the last row, which
    // belongs to the outline. The width comes out even in every branch. `index` serves only the
    // error message at the end.
    switch (look.side) {
        case Side::Leaf: {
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
                // Two columns on, two off: 1 and 2, 5 and 6, and so on, so the leaf hangs down in
                // scallops.
                if (x % 4 == 1 || x % 4 == 2) {
                    p.Dot(x, 3, look.main);
                }
            }
            p.EdgeOutline(palette::kOutline, false);
            for (int x = 3; x < w - 3; x += 4) {
                p.Dot(x, 1, look.inner);
                p.Dot(x + 1, 2, look.inner);
            }
            return {image, 1};
        }
        case Side::Slices: {
            const int piece = look.pieceWidth;
            // Two slices with a two-column gap, which keeps the width even for any piece width.
            // Tomato, at 10, gives 22 columns with slices on 0 to 9 and 12 to 21.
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
                if (look.tile == Tile::Strips || look.tile == Tile::Dried) {
                    // Glossy skin with charred or wrinkled spots.
                    p.HLine(x0 + 2, 0, 3, look.inner);
                    p.Dot(x0 + piece - 4, 1, look.accent);
                    p.Dot(x0 + 4, 1, look.inner);
                } else {
                    p.HLine(x0 + 2, 1, piece - 4, look.inner);
                    p.Dot(x0 + 3, 1, look.accent);
                    p.Dot(x0 + piece - 4, 1, look.accent);
                }
            }
            return {image, 0};
        }
        case Side::Rings:
        case Side::Discs: {
            const int piece = look.pieceWidth;
            // Discs lie apart with one empty column between them; rings overlap by one column.
            // Narrow rings of 6 get a fourth piece to fill the width: 5 * 3 + 6 = 21 columns,
            // against 7 * 2 + 8 = 22 for three rings of 8.
            const int count = look.side == Side::Discs ? 4 : (piece == 6 ? 4 : 3);
            const int step = look.side == Side::Discs ? piece + 1 : piece - 1;
            const int w = step * (count - 1) + piece;
            // Rounds an odd width up, so 21 becomes 22 and 27 becomes 28; the loops leave the
            // added column on the right unpainted.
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
                if (look.side == Side::Rings) {
                    // From the second ring on, this is also the last column of the ring before it,
                    // so the darker texel marks where the two meet.
                    p.Dot(x0, 1, look.main.Darker(0.2f));
                    p.HLine(x0 + 1, 1, piece - 2, look.inner);
                    p.Dot(x0 + piece / 2, 1, look.accent);
                } else {
                    p.Dot(x0 + piece / 2, 1, look.inner);
                    p.Dot(x0 + 1, 0, look.accent);
                }
            }
            return {image, 0};
        }
        case Side::Strands: {
            const int w = 24;
            Image image(w, 3);
            Painter p(image);
            for (int x = 1; x < w - 1; ++x) {
                // The product scatters the gaps: columns whose remainder by 5 is 2 or 4 stay
                // empty, so three in five carry a strand.
                if ((x * 7) % 5 < 3) {
                    p.Dot(x, 0, (x / 2) % 2 == 0 ? look.inner : look.main);
                }
                // Colours change every three columns here and every two in the row above, so the
                // strands do not line up into stripes.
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
        case Side::Caps: {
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
                // Covers the middle of the cap's lower row with the pale colour, leaving cap
                // colour only at both ends, like gills seen under the rim.
                p.HLine(x0 + 1, 1, piece - 2, look.inner);
                p.Dot(x0 + 2, 0, look.main.Lighter(0.3f));
            }
            return {image, 0};
        }
        case Side::Fan: {
            const int w = 24;
            Image image(w, 3);
            Painter p(image);
            p.HLine(1, 0, w - 2, look.inner);
            p.HLine(0, 1, w, look.main);
            p.HLine(1, 2, w - 2, look.accent);
            p.EdgeOutline(palette::kOutline, false);
            // Cuts between the avocado slices, at columns 6, 12 and 18. They cross the two upper
            // rows only, leaving the last to the outline.
            for (int x = look.pieceWidth; x < w - 1; x += look.pieceWidth) {
                p.Dot(x, 0, look.accent);
                p.Dot(x, 1, look.accent);
            }
            return {image, 0};
        }
        case Side::Leaves: {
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
            p.EdgeOutline(palette::kOutline, false);
            for (int x = 2; x < w - 2; x += 4) {
                p.Dot(x, 1, look.inner);
            }
            return {image, 0};
        }
        case Side::Mix: {
            const int w = 24;
            Image image(w, 3);
            Painter p(image);
            for (int x = 0; x < w; ++x) {
                // Runs of five columns take one colour each: 0 to 4 the first, 5 to 9 the second,
                // up to 20 to 23 for the fifth. The top row drops the last column of each run and
                // both end columns, so every leaf has a crest of its own.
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
            for (int x = 4; x < w - 2; x += 6) {
                p.Dot(x, 0, palette::kCoin);
            }
            return {image, 0};
        }
    }
    throw std::logic_error("vegetable side view for index " + std::to_string(index));
}

void FrillyLeaf(Painter& p, float cx, float cy, float rx, float ry, Color c) {
    p.Ellipse(cx, cy, rx, ry, c);
    // Eight small discs an eighth of a turn apart (0.785 is about pi / 4) make the frill. Their
    // centres lie 0.8 inside the edge and their radius is 1.6, so they bulge 0.8 past the ellipse:
    // the lettuce tile, with rx 7 around x 8, reaches 15.8.
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 0.785f;
        p.Disc(cx + std::cos(a) * (rx - 0.8f), cy + std::sin(a) * (ry - 0.8f), 1.6f, c);
    }
}

// A small leaf with a pointed tip, along the direction (dx, dy).
void SmallLeaf(Painter& p, float x, float y, float dx, float dy, float length, Color c) {
    // (nx, ny) is the direction turned by a quarter, so the leaf is a diamond, widest halfway. The
    // direction should have a length near 1, or it scales the leaf as well. Going straight up from
    // (8, 14) with length 12.5, the tip is at (8, 1.5) and the sides at x 3 and 13.
    const float nx = -dy * 0.4f * length;
    const float ny = dx * 0.4f * length;
    p.Polygon({{x, y},
               {x + dx * length * 0.5f + nx, y + dy * length * 0.5f + ny},
               {x + dx * length, y + dy * length},
               {x + dx * length * 0.5f - nx, y + dy * length * 0.5f - ny}},
              c);
}

// Paints the silhouette of the tile. Where shapes overlap, the later one hides the earlier, so the
// order inside a case is part of the picture: rind before flesh, flesh before stone.
void PaintTileBody(Painter& p, const VegLook& look) {
    switch (look.tile) {
        case Tile::FrillyLeaf:
            FrillyLeaf(p, 8.0f, 8.5f, 7.0f, 6.0f, look.main);
            break;
        case Tile::Slice:
            p.Disc(8.0f, 8.0f, 7.0f, look.main);
            p.Disc(8.0f, 8.0f, 5.5f, look.inner);
            break;
        case Tile::Ring:
            // The band is 3 wide, from radius 4 to 7 across, which leaves the hole open. The
            // `accent` ring of the details, at 5.5, runs inside this band.
            p.Ring(8.0f, 8.0f, 7.0f, 6.5f, 3.0f, look.main);
            break;
        case Tile::Chips:
            p.Disc(5.5f, 9.5f, 4.6f, look.main);
            p.Disc(10.5f, 6.0f, 4.6f, look.main);
            break;
        case Tile::Round:
            p.Disc(8.0f, 8.0f, 5.6f, look.main);
            p.Disc(8.0f, 8.0f, 4.6f, look.inner);
            break;
        case Tile::Heap:
            // Shredded cabbage piled up, carrot strands through it.
            p.Ellipse(8.0f, 10.0f, 7.0f, 4.5f, look.main);
            p.Ellipse(8.0f, 7.0f, 5.0f, 4.0f, look.main);
            p.Disc(4.0f, 8.5f, 2.5f, look.main);
            p.Disc(12.0f, 8.5f, 2.5f, look.main);
            break;
        case Tile::Pepper:
            // Rings of red, yellow and green pepper, each with its lobed edge.
            for (auto [cx, cy, c] : {std::tuple{5.0f, 6.0f, look.main}, std::tuple{11.0f, 6.5f, look.inner},
                                     std::tuple{8.0f, 11.0f, look.accent}}) {
                for (int lobe = 0; lobe < 4; ++lobe) {
                    // Four lobes sit on the diagonals (steps of pi / 2 starting at pi / 4), 1.6
                    // from the centre with radius 2.6. They overlap in the middle, so each pepper
                    // is solid and reaches about 4.2 out.
                    const float a = static_cast<float>(lobe) * 1.5708f + 0.785f;
                    p.Disc(cx + std::cos(a) * 1.6f, cy + std::sin(a) * 1.6f, 2.6f, c);
                }
            }
            break;
        case Tile::Chilli:
            // A curved chilli lying from upper left down to its tip at the right.
            for (int i = 0; i <= 10; ++i) {
                const float t = static_cast<float>(i) / 10.0f;
                const float x = 3.5f + t * 10.0f;
                // The sine peaks near t 0.6, so the chilli sinks from y 5 to about 10 and then
                // curls up to about 7.6 at the tip. The radius shrinks from 2.6 to 0.9 on the way,
                // with the discs close enough to overlap.
                const float y = 5.0f + std::sin(t * 2.6f) * 5.0f;
                p.Disc(x, y, 2.6f * (1.0f - t * 0.65f), look.main);
            }
            p.Rect(1, 3, 2, 3, palette::kLeafDark.Darker(0.2f));
            break;
        case Tile::Tangle:
            // Soft curls of onion heaped up, each an arc of a ring.
            for (auto [cx, cy, r] :
                 {std::tuple{5.0f, 10.0f, 3.6f}, std::tuple{11.0f, 10.5f, 3.6f}, std::tuple{8.0f, 6.5f, 3.8f},
                  std::tuple{4.5f, 5.5f, 2.8f}, std::tuple{11.5f, 5.0f, 2.8f}}) {
                p.Ring(cx, cy, r, r * 0.8f, 1.6f, look.main);
            }
            break;
        case Tile::Mushroom:
            for (auto [cx, cy, r] : {std::tuple{5.5f, 6.5f, 4.5f}, std::tuple{11.0f, 8.5f, 3.8f}}) {
                p.Ellipse(cx, cy, r, r * 0.8f, look.main);
                // Flattens the underside of the cap; the pale gill row and the stem then go into
                // the cleared area. For the first mushroom this clears columns 0 to 11 from row 6,
                // with gills on row 6 and the stem on rows 7 to 11. The second one also clears
                // part of the first one's stem, so it stands in front and the order of the list
                // matters.
                p.Erase(static_cast<int>(cx - r) - 1, static_cast<int>(cy), static_cast<int>(2 * r) + 3, 8);
                p.Rect(static_cast<int>(cx - r), static_cast<int>(cy), static_cast<int>(2 * r), 1,
                       look.inner);
                p.Rect(static_cast<int>(cx) - 1, static_cast<int>(cy) + 1, 3, static_cast<int>(r) + 1,
                       look.accent);
            }
            break;
        case Tile::HalfAvocado:
            // Two overlapping ellipses make the pear shape. Both skin ellipses must come before
            // both flesh ones, which are a texel smaller; otherwise the upper skin would cut
            // across the flesh.
            p.Ellipse(8.0f, 9.5f, 5.8f, 5.6f, look.accent);
            p.Ellipse(8.0f, 5.0f, 4.0f, 4.0f, look.accent);
            p.Ellipse(8.0f, 9.5f, 4.8f, 4.6f, look.inner);
            p.Ellipse(8.0f, 5.2f, 3.0f, 3.0f, look.inner);
            p.Disc(8.0f, 10.0f, 2.5f, Color::Hex(0x8A5A2E));
            break;
        case Tile::Strips:
            // A roasted pepper opened flat: one broad curved petal, blistered black.
            for (int i = 0; i <= 12; ++i) {
                const float t = static_cast<float>(i) / 12.0f;
                const float x = 2.5f + t * 11.0f;
                // Over t from 0 to 1 the sine rises and falls once, so the petal arches from y
                // 11.5 up to 5.5 and back. The radius is 3.4 in the middle and 2.2 at the ends.
                const float y = 11.5f - std::sin(t * 3.1f) * 6.0f;
                p.Disc(x, y, 3.4f - std::abs(t - 0.5f) * 2.4f, look.main);
            }
            p.Rect(12, 9, 2, 3, palette::kLeafDark);
            break;
        case Tile::SmallLeaves:
            SmallLeaf(p, 8.0f, 14.0f, -0.55f, -0.83f, 11.0f, look.main);
            SmallLeaf(p, 8.0f, 14.0f, 0.55f, -0.83f, 11.0f, look.main);
            SmallLeaf(p, 8.0f, 14.0f, 0.0f, -1.0f, 12.5f, look.inner);
            SmallLeaf(p, 8.0f, 14.0f, -0.95f, -0.3f, 7.5f, look.inner);
            SmallLeaf(p, 8.0f, 14.0f, 0.95f, -0.3f, 7.5f, look.main);
            break;
        case Tile::Dried:
            // Shrivelled halves, dark and glossy.
            p.Ellipse(5.5f, 6.0f, 4.5f, 3.4f, look.main);
            p.Ellipse(10.5f, 10.5f, 4.5f, 3.4f, look.main);
            p.Ellipse(4.5f, 11.5f, 3.0f, 2.2f, look.inner);
            break;
        case Tile::Bouquet:
            // Mixed leaves fanned out: green, red radicchio, gold leaf laid over them.
            FrillyLeaf(p, 5.0f, 9.0f, 4.0f, 4.5f, look.main);
            FrillyLeaf(p, 11.0f, 9.0f, 4.0f, 4.5f, look.inner);
            FrillyLeaf(p, 8.0f, 5.5f, 4.0f, 4.0f, palette::kLeafDark);
            break;
    }
}

// Expects the body to be painted already and adds only small marks whose coordinates are fitted to
// the shapes in PaintTileBody. Moving a shape there means moving its marks here.
void PaintTileDetails(Painter& p, const VegLook& look) {
    switch (look.tile) {
        case Tile::FrillyLeaf:
            p.Line(8, 3, 8, 13, look.inner);
            p.Line(8, 7, 5, 5, look.inner);
            p.Line(8, 10, 11, 7, look.inner);
            break;
        case Tile::Slice:
            for (int i = 0; i < 3; ++i) {
                const float a = static_cast<float>(i) * 2.094f;
                // Three walls at 120-degree steps (2.094 is about 2 * pi / 3), each with a seed 60
                // degrees further on, in the middle of the chamber. The first wall ends at (13, 8)
                // and its seed is at (9, 11). lround treats offsets on both sides of the centre
                // alike; a plain cast would pull them inwards.
                p.Line(8, 8, 8 + static_cast<int>(std::lround(std::cos(a) * 5.0f)),
                       8 + static_cast<int>(std::lround(std::sin(a) * 5.0f)), look.main);
                p.Dot(8 + static_cast<int>(std::lround(std::cos(a + 1.05f) * 3.0f)),
                      8 + static_cast<int>(std::lround(std::sin(a + 1.05f) * 3.0f)), look.accent);
            }
            break;
        case Tile::Ring:
            // The onion's inner layer.
            p.Ring(8.0f, 8.0f, 5.5f, 5.0f, 1.0f, look.accent);
            p.Dot(4, 4, look.inner);
            break;
        case Tile::Chips:
            // Ridged rims and seeds.
            for (auto [x, y] : {std::pair{5, 9}, std::pair{6, 11}, std::pair{4, 10}, std::pair{10, 6},
                                std::pair{11, 5}, std::pair{11, 7}}) {
                p.Dot(x, y, look.accent);
            }
            for (auto [x, y] : {std::pair{2, 8}, std::pair{5, 13}, std::pair{8, 10}, std::pair{9, 3},
                                std::pair{13, 4}, std::pair{13, 8}}) {
                p.Dot(x, y, look.inner);
            }
            break;
        case Tile::Round:
            for (auto [x, y] : {std::pair{7, 6}, std::pair{9, 6}, std::pair{6, 8}, std::pair{10, 8},
                                std::pair{7, 10}, std::pair{9, 10}}) {
                p.Dot(x, y, look.accent);
            }
            p.Dot(8, 8, look.main.Lighter(0.5f));
            break;
        case Tile::Heap:
            for (auto [x0, y0, x1, y1] : {std::tuple{4, 7, 7, 9}, std::tuple{9, 6, 12, 8},
                                          std::tuple{5, 11, 8, 12}, std::tuple{10, 10, 12, 12}}) {
                p.Line(x0, y0, x1, y1, look.accent);
            }
            for (auto [x, y] : {std::pair{7, 5}, std::pair{3, 10}, std::pair{11, 11}, std::pair{9, 9}}) {
                p.Dot(x, y, look.inner);
            }
            p.Dot(6, 9, palette::kOnion);
            break;
        case Tile::Pepper:
            // The pale inner flesh of each ring.
            for (auto [x, y] : {std::pair{5, 6}, std::pair{11, 6}, std::pair{8, 11}}) {
                p.Rect(x - 1, y - 1, 2, 2, palette::kCream);
            }
            break;
        case Tile::Chilli:
            p.Line(4, 4, 8, 7, look.main.Lighter(0.45f));
            break;
        case Tile::Tangle:
            // Caramelised edges and glossy sweet spots.
            for (auto [x, y] : {std::pair{3, 9}, std::pair{9, 9}, std::pair{6, 4}, std::pair{12, 4}}) {
                p.Dot(x, y, look.inner);
            }
            for (auto [x, y] : {std::pair{7, 12}, std::pair{13, 11}, std::pair{9, 5}}) {
                p.Dot(x, y, look.accent);
            }
            break;
        case Tile::Mushroom:
            p.HLine(3, 4, 2, look.main.Lighter(0.35f));
            p.Dot(10, 7, look.main.Lighter(0.35f));
            break;
        case Tile::HalfAvocado:
            p.Dot(7, 9, Color::Hex(0xB07A48));
            break;
        case Tile::Strips:
            for (auto [x, y] : {std::pair{4, 10}, std::pair{7, 5}, std::pair{10, 6}, std::pair{8, 8}}) {
                p.Dot(x, y, look.accent);
                p.Dot(x + 1, y, look.accent.Lighter(0.2f));
            }
            p.HLine(5, 7, 2, look.inner.Lighter(0.4f));
            break;
        case Tile::SmallLeaves:
            p.Line(8, 13, 8, 4, look.accent);
            break;
        case Tile::Dried:
            // Wrinkles and the shine of oil.
            p.Line(3, 6, 7, 5, look.accent);
            p.Line(8, 11, 12, 10, look.accent);
            p.Dot(4, 5, look.inner.Lighter(0.4f));
            p.Dot(11, 9, look.inner.Lighter(0.4f));
            break;
        case Tile::Bouquet:
            for (auto [x, y] : {std::pair{4, 8}, std::pair{8, 4}, std::pair{11, 10}, std::pair{7, 11}}) {
                p.Rect(x, y, 2, 2, look.accent);
                p.Dot(x, y, palette::kCoin);
            }
            break;
    }
}

}  // namespace

// Look runs first, so a bad index throws before the grade is asked for or anything is painted.
// Vegetables of the fanciest grade get one bright texel on the top row near the right end, at
// column 20 of a 24-wide picture.
StackPicture PaintVegetableStack(int index) {
    const VegLook& look = Look(index);
    StackPicture picture = SideView(look, index);
    if (IngredientGrade(FOOD_TYPE::Vegetable, index) == kFanciestGrade) {
        Painter p(picture.image);
        p.Dot(picture.image.Width() - 4, 0, palette::kHighlight);
    }
    return picture;
}

// Hands the two halves of the tile to PaintOutlinedTile as callbacks. The captured `look` refers
// into kVegetables, which lasts as long as the program, and not to a local copy.
Image PaintVegetableTile(int index) {
    const VegLook& look = Look(index);
    return PaintOutlinedTile(
        IngredientGrade(FOOD_TYPE::Vegetable, index) == kFanciestGrade,
        [&](Painter& p) { PaintTileBody(p, look); }, [&](Painter& p) { PaintTileDetails(p, look); });
}

}  // namespace bunstack::artgen
