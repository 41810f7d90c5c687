/*
 * Paints the frames, bars and controls of the skin, most of them stretchable through 9-slice
 * insets. Each helper builds one shape from flat layers, back to front, and ends with the outline,
 * except BarFill, which has none. PaintUiFrames calls them with sizes and colours and gives the
 * results insets in the order left, bottom, right, top. Those insets have to cover the corners and
 * edges the helper draws, so a changed radius, lip or rim needs its Sliced call checked too. The
 * slider thumb and the two toggles are fixed pictures without insets.
 */
#include "core/ui_sprites.hpp"
#include "painter.hpp"
#include "palette.hpp"
#include "ui_parts.hpp"

#include <string_view>
#include <utility>

namespace bunstack::artgen {

namespace ui = bunstack::ui_sprites;

namespace {

// A chunky button: outlined, a light face with a shine row and a darker lip below.
Image Button(int w, int h, int radius, Color face, int lip) {
    Image image(w, h);
    Painter p(image);
    // The full body goes down in the lip colour, then a face shorter by `lip` covers all but its
    // foot. With h 26 and lip 4 the body fills rows 1 to 24, the face 1 to 20, and the lip shows
    // on 21 to 24.
    p.RoundRect(1, 1, w - 2, h - 2, radius, face.Darker(0.3f));
    p.RoundRect(1, 1, w - 2, h - 2 - lip, radius, face);
    p.RoundRect(2, 2, w - 4, 2, 1, face.Lighter(0.35f));
    p.Outline(palette::kOutline);
    return image;
}

Image Panel(int size, Color rim, Color fill, int rimWidth) {
    Image image(size, size);
    Painter p(image);
    p.RoundRect(1, 1, size - 2, size - 2, 3, rim);
    // The fill starts past the outline and the rim: for size 24 and rim 2 it spans 3 to 20, 18
    // texels. The size must exceed 2 + 2 * rimWidth or nothing is left to fill.
    p.RoundRect(1 + rimWidth, 1 + rimWidth, size - 2 - 2 * rimWidth, size - 2 - 2 * rimWidth, 2, fill);
    p.HLine(1 + rimWidth, 1 + rimWidth, size - 2 - 2 * rimWidth, fill.Darker(0.06f));
    p.Outline(palette::kOutline);
    return image;
}

// A bar frame: outline and a dark recessed inside.
Image BarFrame(int w, int h) {
    Image image(w, h);
    Painter p(image);
    p.RoundRect(1, 1, w - 2, h - 2, 2, palette::kInk.Lighter(0.15f));
    p.HLine(2, 2, w - 4, palette::kInk);
    p.Outline(palette::kOutline);
    return image;
}

// Fills the whole image with no margin or outline, so its size is the visible size: the time bar's
// fill has 8 rows against the 12 of its frame.
Image BarFill(int w, int h, Color c) {
    Image image(w, h);
    Painter p(image);
    p.RoundRect(0, 0, w, h, 1, c);
    p.HLine(1, 1, w - 2, c.Lighter(0.45f));
    p.HLine(1, h - 1, w - 2, c.Darker(0.2f));
    return image;
}

// `lip` + `drop` is 3 in each call, so the face keeps its 19 rows and only moves: rows 1 to 19
// when raised, 3 to 21 when pressed. Changing one without the other makes the face change height
// as it is pressed.
Image TileFrame(Color face, int lip, int drop) {
    const int size = 24;
    Image image(size, size);
    Painter p(image);
    p.RoundRect(1, 1 + drop, size - 2, size - 2 - drop, 4, face.Darker(0.25f));
    p.RoundRect(1, 1 + drop, size - 2, size - 2 - drop - lip, 4, face);
    p.HLine(4, 2 + drop, size - 8, palette::kHighlight);
    p.Outline(palette::kOutline);
    return image;
}

Image Tab(int h, Color face) {
    const int w = 20;
    Image image(w, h);
    Painter p(image);
    // The shape is made taller than the image so that its four rounded bottom rows, h to h + 3,
    // fall outside and the sides run straight to the last row.
    p.RoundRect(1, 1, w - 2, h + 3, 4, face);
    p.HLine(3, 2, w - 6, face.Lighter(0.35f));
    p.Outline(palette::kOutline);
    return image;
}

Image Toggle(bool on) {
    const int w = 26;
    const int h = 14;
    Image image(w, h);
    Painter p(image);
    const Color track = on ? palette::kLettuce : Color::Hex(0xB8AFA6);
    p.RoundRect(1, 1, w - 2, h - 2, 6, track);
    p.HLine(5, 2, w - 10, track.Lighter(0.3f));
    const float knobX = on ? static_cast<float>(w) - 7.0f : 7.0f;
    p.Disc(knobX, 7.0f, 5.0f, palette::kOutline);
    p.Disc(knobX, 7.0f, 4.0f, palette::kHighlight);
    p.Disc(knobX, 8.0f, 3.0f, palette::kCream);
    p.Outline(palette::kOutline);
    return image;
}

}  // namespace

std::vector<Sprite> PaintUiFrames() {
    std::vector<Sprite> sprites;
    const Color primary = Color::Hex(0xFF8A3D);
    // The bottom inset of 9 takes in the outline, the 4-row lip and the 4 rows of the face's lower
    // corners, so none of them stretches.
    sprites.push_back(Sliced(ui::kButtonPrimary, Button(26, 26, 4, primary, 4), 7, 9, 7, 7));
    sprites.push_back(Sliced(ui::kButtonSecondary, Button(26, 26, 4, palette::kCheese, 4), 7, 9, 7, 7));
    sprites.push_back(Sliced(ui::kButtonRound, Button(24, 25, 11, palette::kCream, 3), 11, 12, 11, 11));
    sprites.push_back(Sliced(ui::kPanel, Panel(24, palette::kBun, Color::Hex(0xFFF8EA), 2), 7, 7, 7, 7));
    sprites.push_back(
        Sliced(ui::kPanelInner, Panel(14, Color::Hex(0xE8D2AA), Color::Hex(0xF6E8CC), 1), 4, 4, 4, 4));
    {
        Image frame = Panel(32, palette::kToasted, Color::Hex(0xFFF8EA), 4);
        Painter p(frame);
        for (auto [x, y] : {std::pair{3, 3}, std::pair{28, 3}, std::pair{3, 28}, std::pair{28, 28}}) {
            p.Dot(x, y, palette::kCoin);
        }
        p.HLine(6, 2, 20, palette::kToasted.Lighter(0.3f));
        sprites.push_back(Sliced(ui::kPopupFrame, std::move(frame), 10, 10, 10, 10));
    }
    {
        Image title(24, 14);
        Painter p(title);
        p.RoundRect(1, 1, 22, 12, 3, palette::kTomato);
        p.HLine(3, 2, 18, palette::kTomato.Lighter(0.35f));
        p.HLine(2, 11, 20, palette::kTomato.Darker(0.25f));
        p.Outline(palette::kOutline);
        sprites.push_back(Sliced(ui::kPopupTitle, std::move(title), 6, 5, 6, 5));
    }
    {
        // A ribbon banner with notched tails.
        Image banner(36, 16);
        Painter p(banner);
        p.Polygon({{1.0f, 4.0f}, {8.0f, 4.0f}, {8.0f, 15.0f}, {1.0f, 15.0f}, {4.0f, 9.5f}},
                  palette::kSauceRed.Darker(0.2f));
        p.Polygon({{35.0f, 4.0f}, {28.0f, 4.0f}, {28.0f, 15.0f}, {35.0f, 15.0f}, {32.0f, 9.5f}},
                  palette::kSauceRed.Darker(0.2f));
        p.Rect(5, 1, 26, 12, palette::kTomato);
        p.HLine(6, 2, 24, palette::kTomato.Lighter(0.35f));
        p.Outline(palette::kOutline);
        sprites.push_back(Sliced(ui::kBanner, std::move(banner), 11, 5, 11, 4));
    }
    {
        Image field(16, 14);
        Painter p(field);
        p.RoundRect(1, 1, 14, 12, 2, palette::kHighlight);
        p.HLine(2, 2, 12, Color::Hex(0xE6DCCB));
        p.Outline(palette::kOutline);
        sprites.push_back(Sliced(ui::kInputField, std::move(field), 4, 4, 4, 4));
    }
    sprites.push_back(Sliced(ui::kTabOn, Tab(16, Color::Hex(0xFFF8EA)), 6, 2, 6, 6));
    sprites.push_back(Sliced(ui::kTabOff, Tab(13, Color::Hex(0xD9B48A)), 6, 2, 6, 5));
    sprites.push_back(Sliced(ui::kTimeBarFrame, BarFrame(24, 12), 5, 5, 5, 5));
    sprites.push_back(Sliced(ui::kTimeBarFill, BarFill(10, 8, palette::kLettuce), 3, 3, 3, 3));
    sprites.push_back(Sliced(ui::kTimeBarCaution, BarFill(10, 8, palette::kWarning), 3, 3, 3, 3));
    sprites.push_back(Sliced(ui::kTimeBarMiss, BarFill(10, 8, Color::Hex(0xFF3B3B)), 3, 3, 3, 3));
    sprites.push_back(Sliced(ui::kTileFrame, TileFrame(Color::Hex(0xFFF8EA), 3, 0), 7, 8, 7, 7));
    // The face sits two rows lower, so top goes from 7 to 9 and bottom from 8 to 6; the stretching
    // rows cover the same part of the face.
    sprites.push_back(Sliced(ui::kTileFramePressed, TileFrame(Color::Hex(0xF1E2C4), 1, 2), 7, 6, 7, 9));
    {
        Image failed = TileFrame(Color::Hex(0xF6A89C), 3, 0);
        Painter p(failed);
        // Each stroke is drawn twice, one column apart, to make it two texels thick. The cross
        // spans columns 8 to 16 and rows 7 to 14, all inside the stretching middle.
        p.Line(8, 7, 15, 14, palette::kSauceRed);
        p.Line(15, 7, 8, 14, palette::kSauceRed);
        p.Line(9, 7, 16, 14, palette::kSauceRed);
        p.Line(16, 7, 9, 14, palette::kSauceRed);
        sprites.push_back(Sliced(ui::kTileFrameFailed, std::move(failed), 7, 8, 7, 7));
    }
    sprites.push_back(Sliced(ui::kSliderTrack, BarFrame(16, 8), 4, 3, 4, 3));
    sprites.push_back(Sliced(ui::kSliderFill, BarFill(12, 6, Color::Hex(0xFF8A3D)), 3, 2, 3, 2));
    {
        Image thumb(14, 16);
        Painter p(thumb);
        p.Disc(7.0f, 8.5f, 6.0f, palette::kToasted);
        p.Disc(7.0f, 7.5f, 6.0f, palette::kCream);
        p.Ellipse(5.5f, 5.0f, 2.2f, 1.4f, palette::kHighlight);
        p.Outline(palette::kOutline);
        sprites.push_back(Sprite{std::string(ui::kSliderThumb), std::move(thumb), {0.5f, 0.5f}, {}});
    }
    sprites.push_back(Sprite{std::string(ui::kToggleOn), Toggle(true), {0.5f, 0.5f}, {}});
    sprites.push_back(Sprite{std::string(ui::kToggleOff), Toggle(false), {0.5f, 0.5f}, {}});
    sprites.push_back(Sliced(ui::kGaugeFrame, BarFrame(20, 8), 3, 3, 3, 3));
    sprites.push_back(Sliced(ui::kGaugeFill, BarFill(8, 6, palette::kGold), 2, 2, 2, 2));
    return sprites;
}

}  // namespace bunstack::artgen
