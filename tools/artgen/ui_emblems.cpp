/*
 * Paints the skin's stand-alone pictures and returns them as named sprites. PaintUiEmblems gives
 * each picture its own block: it sizes an image, paints shapes inside a one-texel margin, outlines
 * them, adds marks that need no outline and moves the image into the list. Arrow and Lettering
 * build the parts that are mirrored or composed. None of these sprites has 9-slice insets, and the
 * hand alone is pivoted off its middle.
 */
#include "core/ui_sprites.hpp"
#include "painter.hpp"
#include "palette.hpp"
#include "pixel_font.hpp"
#include "ui_parts.hpp"

#include <string_view>
#include <utility>

namespace bunstack::artgen {

namespace ui = bunstack::ui_sprites;

namespace {

// Lettering in the 5 x 7 font, scaled, with a drop shade and an outline.
Image Lettering(std::string_view text, int scale, Color face, Color shade) {
    // Two extra columns hold the outline left and right; the three extra rows are the outline
    // above and below plus the row the shade drops. At scale 2 that is 14 + 3 = 17 rows: face on 1
    // to 14, shade on 2 to 15.
    const int w = PixelFont::TextWidth(text, scale) + 2;
    const int h = PixelFont::kGlyphHeight * scale + 3;
    Image image(w, h);
    PixelFont::Draw(image, text, 1, 2, shade, scale);
    PixelFont::Draw(image, text, 1, 1, face, scale);
    Painter(image).Outline(palette::kOutline);
    return image;
}

Image Arrow(bool right) {
    Image arrow(14, 18);
    Painter p(arrow);
    p.Polygon({{2.0f, 1.5f}, {12.5f, 9.0f}, {2.0f, 16.5f}}, Color::Hex(0xFF8A3D));
    p.Polygon({{2.0f, 10.0f}, {12.5f, 9.0f}, {2.0f, 16.5f}}, Color::Hex(0xD9622A));
    p.Outline(palette::kOutline);
    p.VLine(3, 4, 4, Color::Hex(0xFFC08A));
    // Only the right arrow is painted; the left one is its mirror, so shade and shine stay
    // matched.
    return right ? arrow : arrow.FlippedX();
}

}  // namespace

std::vector<Sprite> PaintUiEmblems() {
    std::vector<Sprite> sprites;
    sprites.push_back(Centred(ui::kArrowLeft, Arrow(false)));
    sprites.push_back(Centred(ui::kArrowRight, Arrow(true)));
    {
        Image dot(9, 9);
        Painter p(dot);
        p.Disc(4.5f, 4.5f, 3.6f, palette::kBadgeRed);
        p.Outline(palette::kOutline);
        p.Dot(3, 3, palette::kHighlight);
        sprites.push_back(Centred(ui::kBadgeDot, std::move(dot)));
    }
    {
        Image badge(23, 11);
        Painter p(badge);
        p.RoundRect(1, 1, 21, 9, 3, palette::kBadgeRed);
        p.Outline(palette::kOutline);
        PixelFont::Draw(badge, "NEW", 3, 2, palette::kHighlight);
        sprites.push_back(Centred(ui::kBadgeNew, std::move(badge)));
    }
    {
        Image coin(14, 14);
        Painter p(coin);
        // The deeper disc sits half a texel down and right and is half a texel larger, so it shows
        // as a shaded rim on the lower right.
        p.Disc(7.0f, 7.0f, 6.0f, palette::kGoldDeep);
        p.Disc(6.5f, 6.5f, 5.5f, palette::kCoin);
        p.Outline(palette::kOutline);
        p.Ring(6.5f, 6.5f, 3.8f, 3.8f, 1.0f, palette::kGold);
        p.Rect(6, 4, 1, 5, palette::kGoldDeep);
        p.Dot(4, 3, palette::kHighlight);
        p.Dot(3, 4, palette::kHighlight);
        sprites.push_back(Centred(ui::kCoin, std::move(coin)));
    }
    {
        // The advert token: a little TV saying AD.
        Image token(22, 20);
        Painter p(token);
        p.Line(7, 1, 10, 4, palette::kOutline);
        p.Line(15, 1, 12, 4, palette::kOutline);
        p.RoundRect(1, 4, 20, 15, 3, palette::kTomato);
        p.Outline(palette::kOutline);
        p.RoundRect(3, 6, 16, 10, 2, palette::kSky.Lighter(0.4f));
        PixelFont::Draw(token, "AD", 5, 7, palette::kInk);
        p.Rect(4, 17, 3, 1, palette::kTomato.Darker(0.3f));
        p.Rect(15, 17, 3, 1, palette::kTomato.Darker(0.3f));
        sprites.push_back(Centred(ui::kAdToken, std::move(token)));
    }
    {
        // Tutorial hand: a white glove pointing up, pivot at the fingertip.
        Image hand(16, 19);
        Painter p(hand);
        p.RoundRect(5, 1, 4, 10, 2, palette::kHighlight);
        p.RoundRect(3, 8, 11, 9, 3, palette::kHighlight);
        p.RoundRect(1, 9, 4, 4, 2, palette::kHighlight);
        p.Outline(palette::kOutline);
        p.VLine(9, 9, 3, Color::Hex(0xD8D0C4));
        p.VLine(11, 9, 3, Color::Hex(0xD8D0C4));
        p.Rect(4, 16, 9, 2, palette::kTomato);
        // The pivot's y counts from the bottom: 0.95 x 19 is about 18, which leaves one row above,
        // where the finger starts.
        sprites.push_back(Sprite{std::string(ui::kTutorialHand), std::move(hand), {0.45f, 0.95f}, {}});
    }
    {
        // Logo: a burger beside BUNSTACK in chunky letters.
        const Image word = Lettering("BUNSTACK", 2, palette::kCheese, palette::kToasted);
        Image logo(word.Width() + 28, word.Height() + 6);
        Painter p(logo);
        p.Ellipse(12.0f, 9.5f, 10.0f, 7.0f, palette::kBun);
        // Cuts the ellipse flat at row 10, leaving the bun's dome; the layers then fill rows 10 to
        // 19 without a gap.
        p.Erase(0, 10, 24, logo.Height());
        p.Rect(2, 10, 20, 2, palette::kLettuce);
        p.Rect(1, 12, 22, 1, palette::kCheese);
        p.Rect(2, 13, 20, 3, palette::kPatty);
        p.RoundRect(2, 16, 20, 4, 1, palette::kBun);
        p.Outline(palette::kOutline);
        for (auto [x, y] : {std::pair{7, 5}, std::pair{12, 4}, std::pair{16, 6}, std::pair{10, 7}}) {
            p.HLine(x, y, 2, palette::kCream);
        }
        p.HLine(5, 6, 1, palette::kHighlight);
        // The word brings its own outline, so it goes in after the burger has been outlined.
        logo.Blit(word, 26, 3);
        sprites.push_back(Centred(ui::kLogo, std::move(logo)));
    }
    return sprites;
}

}  // namespace bunstack::artgen
