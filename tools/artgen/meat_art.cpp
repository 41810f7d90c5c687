/*
 * Paints each meat twice: as a three-row side view for the burger stack and as a 16 x 16 tile.
 * Both painters fetch the meat's row of kMeats through Look, and its Kind then selects the shapes
 * while its colours fill them. The side view is body, edge outline, then details, in that order.
 * The tile is split into a body step and a details step, both handed to PaintOutlinedTile. Several
 * details find their place by searching for the exact colours the body step left behind, so the
 * two steps must agree on which colour covers what.
 */
#include "meat_art.hpp"

#include "seeded_random.hpp"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>

namespace bunstack::artgen {

namespace {

// Each meat has its own outline on the tile; the patties differ in size and build.
enum class Kind {
    ThinPatty,     // wide and flat
    MiniPatty,     // small
    Patty,         // the classic
    CrispyPatty,   // breaded, a craggy rim
    ThickPatty,    // narrower and tall
    Bacon,         // wavy strips
    Fillet,        // a grilled chicken breast
    FlamingPatty,  // flames rising off it
    Steak,         // a steak with its fat rim
    Ribs,          // a rack with the bones showing
    Brisket,       // fanned slices with bark and smoke ring
    TopPatty,      // seen from above, grill hatch
    ButterPatty,   // a pat of butter melting on top
    MarbledSlab,   // raw, white marbling
    GildedPatty,   // charred, gold leaf laid on top
    Double,        // two patties with cheese between
};

// One row of kMeats. The colours change their role with the kind: mark is fat on the steak, bone
// on the ribs and cheese on the double. The width matters to the side view alone, as the tile
// shapes use fixed coordinates.
struct MeatLook {
    Kind kind;
    Color base;  // the body
    Color top;   // the seared face
    Color mark;  // grill marks, fat, marbling or breading
    int width;   // side view width
};

// Shown where the bite is taken out of the crispy patty's tile.
constexpr Color kChickenMeat = Color::Hex(0xFBF0DC);

// Bands: everyday patties (0-3), grilled and cured (4-7), big cuts (8-11), wagyu (12-15).
constexpr auto kMeats = std::to_array<MeatLook>({
    // thin
    {Kind::ThinPatty, Color::Hex(0x8A5534), Color::Hex(0xA86E46), Color::Hex(0x6A3C22), 20},
    // mini
    {Kind::MiniPatty, Color::Hex(0x7A4A2B), Color::Hex(0x9A6240), Color::Hex(0x5A3018), 14},
    // classic
    {Kind::Patty, palette::kPatty, Color::Hex(0x9A6240), Color::Hex(0x4A2614), 20},
    // chicken
    {Kind::CrispyPatty, Color::Hex(0xB8641E), Color::Hex(0xD08A34), Color::Hex(0xF7D08A), 20},
    // thick
    {Kind::ThickPatty, Color::Hex(0x6A3E26), Color::Hex(0x8A5636), Color::Hex(0x3A1E10), 20},
    // bacon
    {Kind::Bacon, Color::Hex(0xC8463A), Color::Hex(0xF3C2A8), Color::Hex(0x8A2A1E), 24},
    // grilled chicken
    {Kind::Fillet, Color::Hex(0xE8C8A0), Color::Hex(0xF8E0C0), Color::Hex(0x8A4A1E), 22},
    // spicy
    {Kind::FlamingPatty, Color::Hex(0x8A2A1C), Color::Hex(0xA83A24), palette::kWarning, 22},
    // steak
    {Kind::Steak, Color::Hex(0x8A3424), Color::Hex(0xA84A34), Color::Hex(0xF4E2C8), 24},
    // bbq pork ribs
    {Kind::Ribs, Color::Hex(0x6A1C10), Color::Hex(0xA8301C), Color::Hex(0xF4E6D0), 24},
    // smoked brisket
    {Kind::Brisket, Color::Hex(0xB0604A), Color::Hex(0xD88A78), Color::Hex(0x2E1A10), 24},
    // angus
    {Kind::TopPatty, Color::Hex(0x3F241A), Color::Hex(0x5A3424), Color::Hex(0x24140C), 24},
    // wagyu
    {Kind::ButterPatty, Color::Hex(0x7E3A2A), Color::Hex(0x9E5040), Color::Hex(0xFFE27A), 24},
    // marbled wagyu
    {Kind::MarbledSlab, Color::Hex(0xD8606A), Color::Hex(0xE8848A), Color::Hex(0xFFF0EA), 24},
    // golden wagyu
    {Kind::GildedPatty, Color::Hex(0x2E2420), Color::Hex(0x4A382E), palette::kGold, 24},
    // double wagyu
    {Kind::Double, Color::Hex(0x6A3A22), Color::Hex(0x8C5434), palette::kCheese, 24},
});
// Look checks an index against the catalogue's count and then reads this table, so the two sizes
// must be equal. A meat added to the catalogue needs its row here, at the same position.
static_assert(kMeats.size() == IngredientCount(FOOD_TYPE::Meat), "one look per meat of the catalogue");

// Throws for an index outside the catalogue, so both public painters fail before they paint
// anything. The returned reference points into the constant table and stays valid for the whole
// run.
const MeatLook& Look(int index) {
    if (index < 0 || index >= IngredientCount(FOOD_TYPE::Meat)) {
        throw std::out_of_range("meat index " + std::to_string(index));
    }
    return kMeats[static_cast<std::size_t>(index)];
}

// A patty in three-quarter view: its side band, then the top face over it.
void PattyShape(Painter& p, float cx, float top, float rx, float ry, int side, const MeatLook& look) {
    // The given top is the upper edge of the face, so its centre lies ry lower. The classic patty
    // has top 3.5, ry 3.4 and side 3, which puts the face's centre at 6.9 and the lower ellipse's
    // at 9.9.
    const float cy = top + ry;
    p.Ellipse(cx, cy + static_cast<float>(side), rx, ry, look.base.Darker(0.15f));
    // Joins the two ellipses. For the classic patty this covers columns 1 to 13 and rows 7 to 9.
    p.Rect(static_cast<int>(std::lround(cx - rx)), static_cast<int>(std::lround(cy)),
           static_cast<int>(2 * rx), side, look.base);
    // Painted last, because the band starts at the face's centre line and would otherwise cover
    // its lower half.
    p.Ellipse(cx, cy, rx, ry, look.top);
}

// Diagonal grill marks across the texels of colour `on`.
void GrillMarks(Painter& p, const Image& image, Color on, Color mark, int spacing) {
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            // At spacing 4 this hits columns 0, 4, 8 in row 0 and 3, 7, 11 in row 1, so the marks
            // run down to the left. The colour test keeps them off the sides, the background and
            // anything already painted over the meat.
            if ((x + y) % spacing == 0 && image.At(x, y) == on) {
                p.Dot(x, y, mark);
            }
        }
    }
}

// A flame standing on the line `bottom`, with a brighter core painted over it that reaches 60% of
// the height. With bottom 10 and height 8, the outer tip is at y 2 and the core's tip at y 5.2.
void Flame(Painter& p, float x, float bottom, float height) {
    p.Polygon({{x - 2.4f, bottom},
               {x - 2.0f, bottom - height * 0.6f},
               {x, bottom - height},
               {x + 2.0f, bottom - height * 0.5f},
               {x + 2.4f, bottom}},
              palette::kWarning);
    p.Polygon({{x - 1.4f, bottom}, {x, bottom - height * 0.6f}, {x + 1.4f, bottom}}, palette::kCoin);
}

// Lays down the silhouette in the meat's flat colours, at coordinates made for a 16 x 16 tile.
// Later shapes cover earlier ones, so the order within a case is part of the drawing.
// PaintTileDetails looks for look.top or look.base in the result, so swapping those colours here
// makes its marks disappear or move.
void PaintTileBody(Painter& p, const MeatLook& look) {
    switch (look.kind) {
        case Kind::ThinPatty:
            PattyShape(p, 8.0f, 5.0f, 7.0f, 2.6f, 1, look);
            break;
        case Kind::MiniPatty:
            PattyShape(p, 8.0f, 5.5f, 4.6f, 2.3f, 2, look);
            break;
        case Kind::Patty:
            PattyShape(p, 8.0f, 3.5f, 6.9f, 3.4f, 3, look);
            break;
        case Kind::CrispyPatty:
            PattyShape(p, 8.0f, 5.5f, 6.4f, 2.6f, 2, look);
            // Breading sticks out in crags all round.
            for (int i = 0; i < 12; ++i) {
                // 0.5236 radians is 30 degrees, so twelve discs go once round the patty.
                const float a = static_cast<float>(i) * 0.5236f;
                p.Disc(8.0f + std::cos(a) * 6.4f, 8.6f + std::sin(a) * 3.2f, 1.1f, look.top);
            }
            // A bite out of it shows the tender white inside.
            for (int y = 0; y < 16; ++y) {
                for (int x = 0; x < 16; ++x) {
                    // Offsets from the bite's centre at (14, 6) to the middle of the texel. Texel
                    // (11, 6) has a squared distance of 6.5, within 3.4 squared (11.56), and is
                    // cleared. Texel (10, 8) has 18.5, which is past that but within 25, so it
                    // turns white if the patty covers it.
                    const float dx = static_cast<float>(x) + 0.5f - 14.0f;
                    const float dy = static_cast<float>(y) + 0.5f - 6.0f;
                    const float d = dx * dx + dy * dy;
                    if (d <= 3.4f * 3.4f) {
                        // Written with Set, because Blend ignores a colour with alpha 0 and would
                        // leave the patty in place.
                        p.Target().Set(x, y, palette::kClear);
                    } else if (d <= 5.0f * 5.0f && !p.Target().At(x, y).IsClear()) {
                        p.Target().Set(x, y, kChickenMeat);
                    }
                }
            }
            break;
        case Kind::ThickPatty:
            PattyShape(p, 8.0f, 1.5f, 5.6f, 2.8f, 7, look);
            break;
        case Kind::Bacon:
            for (int strip = 0; strip < 2; ++strip) {
                const int y0 = 3 + strip * 6;
                for (int x = 1; x < 15; ++x) {
                    // Rounds to -1, 0 or 1, and strip * 2 moves the second strip's wave along so
                    // the two differ. The first strip stays within rows 2 to 6 and the second
                    // within rows 8 to 12, which keeps row 7 free between them.
                    const int wave = static_cast<int>(
                        std::lround(std::sin(static_cast<float>(x + strip * 2) * 0.9f) * 1.2f));
                    p.Dot(x, y0 + wave, look.base);
                    p.Dot(x, y0 + wave + 1, look.top);
                    p.Dot(x, y0 + wave + 2, look.base);
                }
            }
            break;
        case Kind::Fillet:
            // A chicken breast: a plump teardrop lying across the tile.
            p.Ellipse(9.0f, 8.5f, 5.5f, 5.0f, look.base);
            // Extends the ellipse into the tapering end at the lower left. Both shapes use
            // look.base, the colour the details step hatches for this kind.
            p.Polygon({{4.5f, 5.0f}, {1.0f, 13.0f}, {8.0f, 12.5f}}, look.base);
            break;
        case Kind::FlamingPatty:
            PattyShape(p, 8.0f, 8.0f, 6.8f, 2.6f, 2, look);
            // Painted after the patty so the flames stand in front of its face. The middle one is
            // the tallest and reaches the tile's top edge.
            Flame(p, 4.0f, 10.0f, 8.0f);
            Flame(p, 8.0f, 10.0f, 10.0f);
            Flame(p, 12.0f, 10.0f, 7.5f);
            break;
        case Kind::Steak:
            // The classic steak outline: a broad end, a narrow tail curling down.
            p.Ellipse(9.0f, 6.5f, 6.0f, 4.5f, look.mark);
            p.Ellipse(4.0f, 10.5f, 3.0f, 3.0f, look.mark);
            p.Ellipse(9.0f, 6.8f, 5.0f, 3.6f, look.base);
            p.Ellipse(4.3f, 10.2f, 2.1f, 2.1f, look.base);
            // Covers the fat between the two meat ellipses, so the broad end and the tail read as
            // one piece.
            p.Rect(4, 8, 4, 3, look.base);
            break;
        case Kind::Ribs:
            // A rack lying across the tile, bone ends sticking out at both sides.
            for (int y : {5, 8, 11}) {
                // Runs the full width of the tile. The rack painted next covers columns 3 to 12 in
                // these rows, leaving three texels of bone on each side.
                p.Rect(0, y, 16, 2, look.mark);
            }
            p.RoundRect(3, 3, 10, 11, 3, look.base);
            // The sticky glaze over the top of the rack.
            p.RoundRect(4, 3, 8, 5, 2, look.top);
            break;
        case Kind::Brisket:
            // Three slices fanned out, each with its dark bark edge.
            for (int s = 0; s < 3; ++s) {
                // The slices start at columns 1, 5 and 9 and rows 7, 5 and 3. Each is six wide but
                // only four further right, so it overlaps the one before by two columns.
                const int x = 1 + s * 4;
                const int y = 7 - s * 2;
                p.Rect(x, y, 6, 7, look.mark);
                // One column in and one row shorter than the bark rectangle, which leaves bark
                // along the left side and the bottom.
                p.Rect(x + 1, y, 5, 6, look.top);
                p.Rect(x + 2, y + 1, 3, 4, look.base);
            }
            break;
        case Kind::TopPatty:
            p.Disc(8.0f, 8.0f, 6.9f, look.base);
            break;
        case Kind::ButterPatty:
            PattyShape(p, 8.0f, 6.0f, 6.9f, 3.0f, 3, look);
            // A pat of butter sliding off the top.
            p.Polygon({{5.0f, 4.0f}, {9.0f, 2.0f}, {12.0f, 4.0f}, {12.0f, 6.5f}, {8.0f, 8.5f}, {5.0f, 6.5f}},
                      look.mark);
            break;
        case Kind::MarbledSlab:
            p.RoundRect(1, 3, 14, 10, 4, look.base);
            break;
        case Kind::GildedPatty:
            PattyShape(p, 8.0f, 3.0f, 6.9f, 4.0f, 4, look);
            break;
        case Kind::Double:
            PattyShape(p, 8.0f, 7.5f, 6.9f, 2.6f, 2, look);
            // The cheese goes between the two patties in painting order as well: its two points
            // hang over the lower patty, and the upper patty then covers part of its top edge.
            p.Polygon({{1.0f, 8.0f},
                       {15.0f, 8.0f},
                       {15.0f, 10.0f},
                       {12.0f, 10.0f},
                       {11.0f, 12.0f},
                       {10.0f, 10.0f},
                       {5.0f, 10.0f},
                       {4.0f, 12.5f},
                       {3.0f, 10.0f},
                       {1.0f, 10.0f}},
                      look.mark);
            PattyShape(p, 8.0f, 1.0f, 6.9f, 2.6f, 2, look);
            break;
    }
}

// Adds marks, fat and glints over the body, mostly by matching the colour already on a texel.
// Bacon and brisket add nothing, as their body step paints all their stripes.
void PaintTileDetails(Painter& p, const MeatLook& look, int index) {
    const Image& tile = p.Target();
    // The seed depends on the index alone, so it is the same for a given meat on every run and
    // differs between meats.
    SeededRandom random(0x3EA7 + static_cast<std::uint64_t>(index));
    auto speckle = [&](Color on, Color c, int count) {
        // Stops after 300 tries, since the wanted colour may be rare or used up, so fewer than
        // count dots can result. A texel that has been given a different colour no longer matches,
        // so each dot lands on a new one.
        for (int i = 0, tries = 0; i < count && tries < 300; ++tries) {
            const int x = random.Range(1, 15);
            const int y = random.Range(1, 15);
            if (tile.At(x, y) == on) {
                p.Dot(x, y, c);
                ++i;
            }
        }
    };
    switch (look.kind) {
        case Kind::ThinPatty:
        case Kind::MiniPatty:
        case Kind::Patty:
        case Kind::ThickPatty:
            GrillMarks(p, tile, look.top, look.mark, 4);
            p.HLine(4, look.kind == Kind::ThickPatty ? 3 : 5, 2, look.top.Lighter(0.3f));
            break;
        case Kind::CrispyPatty:
            speckle(look.top, look.mark, 16);
            // Runs on the face colour the first pass left over, so these dots do not replace the
            // breading marks.
            speckle(look.top, look.base, 8);
            break;
        case Kind::Bacon:
            break;
        case Kind::Fillet:
            GrillMarks(p, tile, look.base, look.mark, 4);
            p.HLine(7, 5, 3, look.top);
            break;
        case Kind::FlamingPatty:
            // This kind's mark is the flame colour, so the grill marks use a darkened base
            // instead. Matching look.top keeps them off the flames.
            GrillMarks(p, tile, look.top, look.base.Darker(0.3f), 4);
            break;
        case Kind::Steak:
            // The mark colour is fat here, so the grill marks are a darker shade of the meat. The
            // disc after them adds an eye of fat on top.
            GrillMarks(p, tile, look.base, look.base.Darker(0.4f), 4);
            p.Disc(10.5f, 6.5f, 1.2f, look.mark);
            break;
        case Kind::Ribs:
            // The bones' lines through the meat, and a sticky glaze shine.
            for (int y : {7, 10}) {
                // Rows 7 and 10 are the gaps between the bones, which lie on rows 5-6, 8-9 and
                // 11-12.
                p.HLine(4, y, 8, look.base.Darker(0.3f));
            }
            p.HLine(5, 4, 3, look.top.Lighter(0.4f));
            p.HLine(9, 12, 2, look.top);
            break;
        case Kind::Brisket:
            break;
        case Kind::TopPatty:
            // Cross-hatched grill marks and a juicy glint.
            for (int x : {5, 10}) {
                p.Line(x + 1, 2, x - 2, 14, look.mark);
            }
            for (int y : {6, 11}) {
                p.Line(2, y, 14, y - 3, look.mark);
            }
            p.HLine(5, 4, 2, look.top.Lighter(0.5f));
            break;
        case Kind::ButterPatty:
            GrillMarks(p, tile, look.top, look.base.Darker(0.25f), 4);
            p.Dot(7, 3, palette::kHighlight);
            p.Dot(10, 8, look.mark);
            p.Dot(11, 9, look.mark);
            break;
        case Kind::MarbledSlab:
            for (int i = 0; i < 4; ++i) {
                const int y = 5 + i * 2;
                // Neighbouring veins slope opposite ways and are shifted against each other: the
                // first runs from (3, 5) to (12, 6), the second from (5, 7) to (11, 6).
                p.Line(3 + (i % 2) * 2, y, 12 - (i % 2), y + (i % 2 == 0 ? 1 : -1), look.mark);
            }
            speckle(look.base, look.mark, 6);
            break;
        case Kind::GildedPatty:
            // Sheets of gold leaf laid over the charred top, one curling down the side.
            for (auto [x, y, w] : {std::tuple{3, 4, 4}, std::tuple{8, 3, 3}, std::tuple{10, 5, 3},
                                   std::tuple{5, 7, 4}, std::tuple{11, 8, 2}}) {
                p.Rect(x, y, w, 2, look.mark);
                p.Dot(x, y, palette::kCoin);
            }
            p.Rect(6, 9, 2, 3, look.mark);
            p.Dot(9, 4, palette::kHighlight);
            break;
        case Kind::Double:
            p.HLine(4, 2, 2, look.top.Lighter(0.3f));
            break;
    }
}

}  // namespace

// Builds a strip look.width wide and three rows tall. The first switch fills the body, EdgeOutline
// darkens its rim, and the second switch paints the details. They have to come after the outline,
// which would otherwise repaint those lying on an edge.
StackPicture PaintMeatStack(int index) {
    const MeatLook& look = Look(index);
    const int w = look.width;
    Image image(w, 3);
    Painter p(image);
    switch (look.kind) {
        case Kind::Bacon:
            for (int x = 0; x < w; ++x) {
                // Three columns full, then three with only the middle one, give a wavy top edge:
                // columns 0, 1, 2 and 4 are filled in row 0, while 3 and 5 stay open. Rows 0 and 1
                // swap colours every three columns to form the streaks.
                const int phase = (x / 3) % 2;
                if (phase == 0 || x % 3 == 1) {
                    p.Dot(x, 0, x % 6 < 3 ? look.base : look.top);
                }
                p.Dot(x, 1, x % 6 < 3 ? look.top : look.base);
                p.Dot(x, 2, look.base);
            }
            break;
        case Kind::Brisket:
            for (int s = 0; s < 3; ++s) {
                // Three slices of eight texels fill the table's width of 24, so a different width
                // needs changes here too. The bottom row is inset by one at each end, which leaves
                // two open texels between neighbouring slices.
                const int x0 = s * 8;
                p.HLine(x0, 0, 8, look.mark);
                p.HLine(x0, 1, 8, look.top);
                p.HLine(x0 + 1, 2, 6, look.base);
            }
            break;
        case Kind::Ribs:
            p.HLine(1, 0, w - 2, look.top);
            p.HLine(0, 1, w, look.base);
            p.HLine(1, 2, w - 2, look.base);
            break;
        case Kind::Fillet:
            p.Rect(0, 0, w, 2, look.top);
            p.HLine(1, 2, w - 2, look.base);
            break;
        default:
            p.HLine(1, 0, w - 2, look.top);
            p.HLine(0, 1, w, look.base);
            p.HLine(1, 2, w - 2, look.base);
            if (look.kind == Kind::CrispyPatty) {
                // Breading makes a craggy top edge.
                for (int x = 3; x < w - 3; x += 5) {
                    // At width 20 this opens columns 3, 8 and 13. It happens before EdgeOutline so
                    // that the sides of each notch are outlined as well.
                    image.Set(x, 0, {});
                }
            }
            break;
    }
    // Without the top edge, row 0 keeps its colour apart from texels with an open side, while the
    // bottom row turns fully into outline.
    p.EdgeOutline(palette::kOutline, false);
    switch (look.kind) {
        case Kind::Double:
            // Two patties: cheese melting between them.
            p.HLine(2, 1, w - 4, look.mark);
            // A drip of cheese over the outlined bottom row, at column 15 for a width of 24.
            p.Dot(w / 2 + 3, 2, look.mark);
            break;
        case Kind::Ribs:
            // Bone ends at both sides.
            p.Dot(0, 1, look.mark);
            p.Dot(w - 1, 1, look.mark);
            p.HLine(4, 0, 3, look.top.Lighter(0.35f));
            break;
        case Kind::Steak:
            p.HLine(2, 0, w - 4, look.top);
            // The fat covers columns 17 to 21 of a steak 24 wide, over the seared line painted
            // just before.
            p.HLine(w - 7, 0, 5, look.mark);
            break;
        case Kind::MarbledSlab:
            for (int x = 3; x < w - 3; x += 4) {
                // Together with the next dot this makes a short diagonal vein, repeated every four
                // columns from column 3 up to 19.
                p.Dot(x, 1, look.mark);
                p.Dot(x + 1, 0, look.mark);
            }
            break;
        case Kind::GildedPatty:
            for (int x = 3; x < w - 3; x += 3) {
                p.Dot(x, 0, palette::kCoin);
            }
            break;
        case Kind::ButterPatty:
            // Four texels in the middle of the top row, columns 10 to 13 at width 24.
            p.HLine(w / 2 - 2, 0, 4, look.mark);
            break;
        case Kind::FlamingPatty:
            for (int x = 3; x < w - 3; x += 5) {
                p.Dot(x, 0, look.mark);
            }
            break;
        case Kind::CrispyPatty:
            for (int x = 2; x < w - 2; x += 3) {
                p.Dot(x, 1, look.mark);
            }
            break;
        case Kind::Fillet:
        case Kind::ThinPatty:
        case Kind::MiniPatty:
        case Kind::Patty:
        case Kind::ThickPatty:
        case Kind::TopPatty:
            // Two-texel diagonal grill marks, kept three columns away from the right end. A width
            // of 20 gives marks at columns 3, 7, 11 and 15, and the mini patty's 14 gives 3 and 7.
            for (int x = 3; x < w - 3; x += 4) {
                p.Dot(x, 0, look.mark);
                p.Dot(x + 1, 1, look.mark);
            }
            break;
        case Kind::Bacon:
        case Kind::Brisket:
            break;
    }
    if (IngredientGrade(FOOD_TYPE::Meat, index) == kFanciestGrade) {
        // A glint for the highest grade, painted last so that no detail covers it.
        p.Dot(w - 5, 0, palette::kHighlight);
    }
    // The 0 is rowsBelow, which BuildStackAtlas uses for the pivot: even the cheese drip stays
    // inside the three rows.
    return {image, 0};
}

// Look runs first, so a bad index throws before any tile is made. The lambdas hold references to
// this call's locals and must not outlive it.
Image PaintMeatTile(int index) {
    const MeatLook& look = Look(index);
    return PaintOutlinedTile(
        IngredientGrade(FOOD_TYPE::Meat, index) == kFanciestGrade,
        [&](Painter& p) { PaintTileBody(p, look); }, [&](Painter& p) { PaintTileDetails(p, look, index); });
}

}  // namespace bunstack::artgen
