/*
 * Paints a sauce in two forms: a 22 x 5 burger layer with drips, and a 16 x 16 tile showing it in
 * its vessel. Both painters fetch the same SauceLook row by catalogue index, so the colours agree
 * between the two pictures. A tile is drawn in two passes with the outline laid between them: the
 * first pass sets the silhouette, the second adds marks inside it. The layer is outlined on its
 * own edge texels instead, and touched up afterwards.
 */
#include "sauce_art.hpp"

#include <array>
#include <stdexcept>
#include <string>

namespace bunstack::artgen {

namespace {

// What holds the sauce on the tile: every sauce of a band comes in its own vessel.
enum class Vessel {
    SqueezeBottle,  // soft bottle with a nozzle
    Jar,            // squat jar with a lid
    LongNeck,       // glass bottle with a long neck
    Dipper,         // a honey dipper dripping
    SlimBottle,     // a small hot sauce bottle
    Dollop,         // a big drop of sauce
    Swirl,          // a piped swirl with a garlic clove
    Spoon,          // a spoonful, glossy
    Ramekin,        // a dip dish with a gold rim
    Mortar,         // a stone mortar with its pestle
    GravyBoat,      // a golden sauce boat
};

struct SauceLook {
    Vessel vessel;
    Color body;
    Color shade;
    Color speck;  // seeds, herbs or spice; clear for a smooth sauce
    Color trim;   // cap, lid, label or dish
    // Row of kDrops used for the layer picture, so it has to be 0, 1 or 2.
    int dripPattern;
};

constexpr Color kCap = Color::Hex(0xF4F0E6);
constexpr Color kGlass = Color::Hex(0xFBF7EE);

// Bands: bottles (0-2), bottles and pots (3-5), dollops and spoons (6-8), dishes (9-11).
constexpr auto kSauces = std::to_array<SauceLook>({
    {Vessel::SqueezeBottle, palette::kSauceRed, Color::Hex(0x9E221E), {}, kCap, 0},               // ketchup
    {Vessel::SqueezeBottle, palette::kMustard, Color::Hex(0xC28A12), {}, palette::kSauceRed, 1},  // mustard
    {Vessel::Jar, palette::kMayo, Color::Hex(0xD8D0B4), {}, palette::kSky, 2},                    // mayo
    {Vessel::LongNeck, Color::Hex(0x5A2414), Color::Hex(0x3A140A), {}, Color::Hex(0xF2D08A), 0},  // bbq
    {Vessel::Dipper, Color::Hex(0xF0B020), Color::Hex(0xC08A10), {}, Color::Hex(0xC89A5A), 1},    // honey
                                                                                                  // mustard
    {Vessel::SlimBottle, Color::Hex(0xE8401E), Color::Hex(0xB02A12), {}, palette::kLeafDark, 2},  // hot sauce
    {Vessel::Dollop, Color::Hex(0xF2909A), Color::Hex(0xD06A74), Color::Hex(0x7AB04A), {}, 1},    // burger
                                                                                                  // sauce
    {Vessel::Swirl, Color::Hex(0xF8F0D8), Color::Hex(0xD8CCA8), Color::Hex(0x8AB85A), {}, 0},  // garlic aioli
    {Vessel::Spoon, Color::Hex(0x4A2210), Color::Hex(0x2E140A), Color::Hex(0xFFF1D0),          // teriyaki
     palette::kSteel, 2},
    {Vessel::Ramekin, Color::Hex(0xD8743A), Color::Hex(0xB0541E), Color::Hex(0x8A2A14),  // chipotle mayo
     palette::kGold, 1},
    {Vessel::Mortar, Color::Hex(0x4E9A2E), Color::Hex(0x336E1E), Color::Hex(0xE8E0A0),  // basil pesto
     Color::Hex(0x9AA0A8), 0},
    {Vessel::GravyBoat, Color::Hex(0x3A2A22), Color::Hex(0x24180F), palette::kInk, palette::kGold,
     2},  // truffle
});
// The array takes its size from the rows listed, so a sauce added to the catalogue without a look
// stops the build here. Only the count is compared: a row's position is the sauce's index, so the
// order has to be kept by hand.
static_assert(kSauces.size() == IngredientCount(FOOD_TYPE::Sauce), "one look per sauce of the catalogue");

// Checks the index before the cast to size_t, which would turn a negative value into a huge one.
const SauceLook& Look(int index) {
    if (index < 0 || index >= IngredientCount(FOOD_TYPE::Sauce)) {
        throw std::out_of_range("sauce index " + std::to_string(index));
    }
    return kSauces[static_cast<std::size_t>(index)];
}

// Each drop is {x, length}. PaintDrop fills four columns from x, so {16, 2} covers columns 16 to
// 19 of 22. Starting at row 2, a length of 2 fills rows 2 and 3 and rounds off in row 4, the last
// row of the layer, so a longer drop would not fit.
constexpr std::array<std::array<Drop, 3>, 3> kDrops = {{
    {{{3, 2}, {10, 1}, {15, 2}}},
    {{{2, 1}, {8, 2}, {15, 1}}},
    {{{5, 2}, {11, 1}, {16, 2}}},
}};

// First pass of a tile. Whatever is painted here decides where the outline goes, and later shapes
// cover earlier ones. There is no default case, so a new vessel needs a case here and in
// PaintTileDetails.
void PaintTileBody(Painter& p, const SauceLook& look) {
    switch (look.vessel) {
        case Vessel::SqueezeBottle:
            p.RoundRect(4, 5, 8, 10, 3, look.body);
            p.Rect(5, 3, 6, 2, look.trim);
            p.Rect(7, 0, 2, 3, look.trim);
            break;
        case Vessel::Jar:
            // Only the glass is painted in this pass, over columns 2 to 13 and rows 6 to 14. The
            // sauce follows in the details pass, one texel further in on each side, which leaves a
            // glass wall visible around it.
            p.RoundRect(2, 6, 12, 9, 3, kGlass);
            p.Rect(3, 3, 10, 3, look.trim);
            break;
        case Vessel::LongNeck:
            p.RoundRect(4, 7, 8, 8, 2, look.body);
            p.Polygon({{5.0f, 7.5f}, {7.0f, 4.0f}, {9.0f, 4.0f}, {11.0f, 7.5f}}, look.body);
            p.Rect(7, 1, 2, 3, look.body);
            p.Rect(6, 0, 4, 1, look.trim);
            break;
        case Vessel::Dipper:
            // A wooden dipper held slanting, its ridged head coated and dripping.
            p.Line(9, 6, 14, 1, look.trim);
            p.Line(10, 6, 15, 1, look.trim);
            p.Line(9, 7, 14, 2, look.trim);
            p.Ellipse(6.5f, 9.0f, 4.5f, 3.8f, look.body);
            p.Rect(5, 12, 2, 2, look.body);
            p.Disc(6.0f, 14.5f, 1.2f, look.body);
            break;
        case Vessel::SlimBottle:
            p.RoundRect(5, 6, 6, 9, 2, look.body);
            p.Rect(7, 2, 2, 4, look.body);
            p.Rect(6, 0, 4, 2, look.trim);
            break;
        case Vessel::Dollop:
            p.Disc(8.0f, 10.0f, 5.5f, look.body);
            p.Polygon({{3.2f, 8.5f}, {9.0f, 1.0f}, {12.8f, 8.5f}}, look.body);
            break;
        case Vessel::Swirl:
            // Three piped rings stacked into a point, a garlic clove beside it.
            p.Ellipse(7.0f, 12.0f, 6.0f, 2.5f, look.body);
            p.Ellipse(7.0f, 9.0f, 4.6f, 2.2f, look.body);
            p.Ellipse(7.0f, 6.3f, 3.2f, 2.0f, look.body);
            p.Polygon({{5.5f, 5.0f}, {7.5f, 1.0f}, {8.5f, 5.0f}}, look.body);
            p.Ellipse(13.0f, 12.0f, 2.2f, 2.6f, kCap);
            break;
        case Vessel::Spoon:
            p.Line(10, 8, 15, 2, look.trim);
            p.Line(11, 8, 15, 3, look.trim);
            p.Ellipse(6.0f, 10.0f, 5.5f, 4.0f, look.trim);
            // Both radii are one less than those of the trim ellipse beneath, which leaves a rim
            // of metal about one texel wide.
            p.Ellipse(6.0f, 10.0f, 4.5f, 3.0f, look.body);
            break;
        case Vessel::Ramekin:
            p.Ellipse(8.0f, 11.0f, 7.0f, 3.5f, palette::kHighlight.Darker(0.04f));
            p.Rect(1, 6, 14, 5, palette::kHighlight.Darker(0.04f));
            p.Ellipse(8.0f, 6.0f, 7.0f, 2.8f, look.trim);
            p.Ellipse(8.0f, 6.0f, 5.8f, 2.0f, look.body);
            break;
        case Vessel::Mortar:
            p.Line(10, 7, 14, 1, look.trim.Lighter(0.3f));
            p.Line(11, 7, 15, 1, look.trim.Lighter(0.3f));
            p.Ellipse(8.0f, 10.0f, 7.0f, 5.0f, look.trim);
            // Clears rows 0 to 6 across the whole tile, cutting the oval, which starts at row 5,
            // into a bowl with a flat top at row 7. The pestle in those rows goes too, so it is
            // drawn again below.
            p.Erase(0, 0, 16, 7);
            p.Line(10, 6, 14, 0, look.trim.Lighter(0.3f));
            p.Line(11, 6, 15, 0, look.trim.Lighter(0.3f));
            // Painted after the pestle so that the sauce covers its foot.
            p.Ellipse(8.0f, 7.5f, 6.5f, 1.8f, look.body);
            break;
        case Vessel::GravyBoat:
            // A boat with its spout to the left and a handle curling at the right.
            p.Polygon({{1.0f, 6.0f},
                       {5.0f, 7.0f},
                       {13.0f, 6.5f},
                       {12.0f, 11.0f},
                       {9.0f, 13.0f},
                       {5.0f, 13.0f},
                       {3.0f, 10.0f}},
                      look.trim);
            // The handle's left part overlaps the boat, so the two join into one silhouette; its
            // open middle stays clear.
            p.Ring(13.0f, 8.5f, 2.6f, 2.6f, 1.2f, look.trim);
            p.Rect(6, 13, 4, 2, look.trim);
            p.Ellipse(8.0f, 7.2f, 4.5f, 1.2f, look.body);
            break;
    }
}

// Second pass of a tile, run after the outline. Marks made here get no outline of their own, so
// they have to stay within the silhouette from PaintTileBody.
void PaintTileDetails(Painter& p, const SauceLook& look) {
    const Color shine = look.body.Lighter(0.45f);
    switch (look.vessel) {
        case Vessel::SqueezeBottle:
            p.Rect(5, 8, 6, 4, kCap);
            // The swatch of sauce colour is one texel smaller than the label on each side, so the
            // label shows as a border.
            p.Rect(6, 9, 4, 2, look.body);
            p.VLine(5, 6, 2, shine);
            break;
        case Vessel::Jar:
            // Mayo seen through the glass, the label's stripe.
            p.Rect(3, 7, 10, 7, look.body);
            p.HLine(3, 10, 10, look.trim);
            p.VLine(4, 7, 2, palette::kHighlight);
            break;
        case Vessel::LongNeck:
            p.Rect(5, 9, 6, 4, look.trim);
            p.HLine(6, 10, 4, palette::kSauceRed);
            p.VLine(5, 7, 1, shine);
            break;
        case Vessel::Dipper:
            // The dipper's ridges show through the honey.
            for (int y : {7, 9, 11}) {
                p.HLine(3, y, 7, look.shade);
            }
            p.Dot(4, 8, shine);
            break;
        case Vessel::SlimBottle:
            p.Rect(6, 9, 4, 3, palette::kCream);
            p.Dot(7, 10, palette::kSauceRed);
            p.Dot(8, 10, look.trim);
            break;
        case Vessel::Dollop:
            p.VLine(5, 8, 3, shine);
            p.Dot(6, 6, shine);
            p.HLine(8, 13, 3, look.shade);
            // Relish bits in the pink.
            for (auto [x, y] : {std::pair{9, 9}, std::pair{6, 12}, std::pair{11, 11}}) {
                p.Dot(x, y, look.speck);
            }
            break;
        case Vessel::Swirl:
            p.HLine(3, 12, 3, look.shade);
            p.HLine(5, 9, 2, look.shade);
            p.Dot(6, 6, palette::kHighlight);
            p.Dot(8, 11, look.speck);
            p.VLine(13, 10, 3, Color::Hex(0xD8CCB0));
            break;
        case Vessel::Spoon:
            p.HLine(3, 9, 3, shine);
            for (auto [x, y] : {std::pair{5, 11}, std::pair{8, 10}, std::pair{6, 8}}) {
                p.Dot(x, y, look.speck);
            }
            break;
        case Vessel::Ramekin:
        case Vessel::Mortar:
        case Vessel::GravyBoat:
            // These three show an open pool of sauce and share one streak of shine. The mortar's
            // pool is centred lowest, at 7.5, so its streak sits a row further down.
            p.HLine(5, look.vessel == Vessel::Mortar ? 7 : 6, 3, shine);
            if (look.vessel == Vessel::Ramekin) {
                p.HLine(3, 12, 10, palette::kCream.Darker(0.1f));
            }
            if (look.vessel == Vessel::GravyBoat) {
                p.HLine(5, 10, 6, palette::kGoldDeep);
                p.Dot(9, 7, Color::Hex(0x7A6A5A));
            }
            if (look.vessel == Vessel::Mortar) {
                p.Dot(8, 7, look.speck);
                p.Dot(11, 8, look.speck);
            }
            break;
    }
}

}  // namespace

// Rows 0 and 1 are the sauce itself, with row 0 one texel shorter at each end to round the
// corners; rows 2 to 4 hold the drips. The steps depend on their order: the outline needs the
// finished shape, and the shading looks for outline texels.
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
        // Softens the underside between drips from outline to shade. With pattern 0 the first two
        // drops cover columns 3 to 6 and 10 to 13, so columns 7 to 9 of row 1 are recoloured. The
        // loop leaves out columns 0 and 21, which keep the dark outline at the ends.
        if (image.At(x, 1) == palette::kOutline && image.At(x, 2).IsClear()) {
            image.Set(x, 1, look.shade);
        }
    }
    // A wet shine along the top.
    p.HLine(3, 0, 3, look.body.Lighter(0.45f));
    p.Dot(13, 0, look.body.Lighter(0.45f));
    // Zero alpha marks a smooth sauce without specks.
    if (look.speck.a != 0) {
        // The start shifts with the index so that neighbouring sauces differ, and the row
        // alternates along the way. Index 6 gives columns 2, 6, 10, 14 and 18 in rows 0, 1, 0, 1,
        // 0.
        for (int x = 2 + index % 3; x < w - 2; x += 4) {
            p.Dot(x, (x / 4) % 2, look.speck);
        }
    }
    if (IngredientGrade(FOOD_TYPE::Sauce, index) == kFanciestGrade) {
        p.Dot(w - 6, 0, palette::kCoin);
    }
    // The 3 counts the drip rows 2 to 4 and has to change together with the picture's height.
    return {image, 3};
}

Image PaintSauceTile(int index) {
    const SauceLook& look = Look(index);
    // The lambdas capture by reference, which holds because PaintOutlinedTile calls both before it
    // returns.
    return PaintOutlinedTile(
        IngredientGrade(FOOD_TYPE::Sauce, index) == kFanciestGrade,
        [&](Painter& p) { PaintTileBody(p, look); }, [&](Painter& p) { PaintTileDetails(p, look); });
}

}  // namespace bunstack::artgen
