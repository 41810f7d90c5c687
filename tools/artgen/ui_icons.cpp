/*
 * Paints the icons and returns them as sprites with a centre pivot. Each kIcons row pairs a sprite
 * name with a function for the silhouette and one for the marks on it; PaintUiIcons runs every row
 * through the same steps: shapes, a copy into a larger image, the outline, then the details. What
 * is drawn in the shapes is outlined as one silhouette, and what is drawn in the details stays
 * free of it. Both functions use the same 16 x 16 coordinates, and the sprites come out in table
 * order, 18 x 18 each.
 */
#include "core/ui_sprites.hpp"
#include "painter.hpp"
#include "palette.hpp"
#include "ui_parts.hpp"

#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>

namespace bunstack::artgen {

namespace ui = bunstack::ui_sprites;

namespace {

constexpr Color kGlyph = palette::kHighlight;
constexpr Color kGlyphShade = Color::Hex(0xE6DCCB);

// Icons share one recipe: light shapes, an outer outline, then coloured details.
struct IconRecipe {
    std::string_view name;
    void (*shapes)(Painter&);
    void (*details)(Painter&);
};

// Stands in for an icon without marks, so the loop can call `details` without a null check.
void NoDetails(Painter&) {}

void HomeShapes(Painter& p) {
    p.Polygon({{1.5f, 8.0f}, {8.0f, 1.5f}, {14.5f, 8.0f}}, kGlyph);
    p.Rect(3, 8, 10, 6, kGlyph);
}
void HomeDetails(Painter& p) {
    p.Rect(7, 10, 2, 4, palette::kToasted);
    // Drawn after the door, so the shaded ground row also covers the door's foot at row 13.
    p.HLine(3, 13, 10, kGlyphShade);
}
void PlayShapes(Painter& p) {
    p.Polygon({{3.5f, 1.5f}, {14.0f, 8.0f}, {3.5f, 14.5f}}, kGlyph);
}
void PauseShapes(Painter& p) {
    p.Rect(3, 2, 4, 12, kGlyph);
    p.Rect(9, 2, 4, 12, kGlyph);
}
void MenuShapes(Painter& p) {
    for (int y : {2, 7, 12}) {
        p.RoundRect(1, y, 14, 3, 1, kGlyph);
    }
}
void SettingsShapes(Painter& p) {
    p.Disc(8.0f, 8.0f, 4.6f, kGlyph);
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 3.0f;
        // The first tooth is centred at x 14.2 and reaches 15.9, just inside the 16 columns; a
        // larger orbit or radius would be cut off. Its inner edge, 4.5 from the centre, meets the
        // 4.6 disc, which keeps the gear one silhouette.
        p.Disc(8.0f + std::cos(a) * 6.2f, 8.0f + std::sin(a) * 6.2f, 1.7f, kGlyph);
    }
}
void SettingsDetails(Painter& p) {
    p.Disc(8.0f, 8.0f, 2.0f, palette::kOutline);
}
void TrophyShapes(Painter& p) {
    p.Rect(4, 2, 8, 5, palette::kGold);
    p.Ellipse(8.0f, 7.0f, 4.0f, 3.5f, palette::kGold);
    p.Ring(3.5f, 5.5f, 2.5f, 2.5f, 1.0f, palette::kGold);
    p.Ring(12.5f, 5.5f, 2.5f, 2.5f, 1.0f, palette::kGold);
    p.Rect(7, 10, 2, 2, palette::kGold);
    p.Rect(4, 12, 8, 3, palette::kGoldDeep);
}
void TrophyDetails(Painter& p) {
    p.VLine(5, 3, 4, palette::kCoin.Lighter(0.5f));
}
void MedalShapes(Painter& p) {
    p.Polygon({{3.0f, 0.5f}, {7.0f, 0.5f}, {9.0f, 7.0f}, {6.0f, 7.0f}}, palette::kTomato);
    p.Polygon({{13.0f, 0.5f}, {9.0f, 0.5f}, {7.0f, 7.0f}, {10.0f, 7.0f}}, palette::kSky);
    p.Disc(8.0f, 10.5f, 4.5f, palette::kGold);
}
void MedalDetails(Painter& p) {
    p.Star(8.0f, 10.5f, 3.2f, 1.4f, palette::kCoin.Lighter(0.4f));
}
void BookShapes(Painter& p) {
    p.Rect(2, 1, 12, 14, palette::kTomato);
    p.Rect(12, 2, 2, 12, palette::kCream);
}
void BookDetails(Painter& p) {
    p.VLine(4, 1, 14, palette::kTomato.Darker(0.3f));
    p.Rect(7, 4, 4, 3, palette::kCoin);
    p.Rect(9, 1, 2, 1, palette::kCoin);
}
void CharactersShapes(Painter& p) {
    p.Disc(4.0f, 4.5f, 2.2f, palette::kBun);
    p.Disc(12.0f, 4.5f, 2.2f, palette::kBun);
    p.Ellipse(8.0f, 9.0f, 6.5f, 5.5f, palette::kBun);
}
void CharactersDetails(Painter& p) {
    p.Rect(5, 8, 1, 2, palette::kInk);
    p.Rect(10, 8, 1, 2, palette::kInk);
    p.Ellipse(8.0f, 11.5f, 2.5f, 1.6f, palette::kCream);
    p.HLine(7, 11, 2, palette::kInk);
}
void EditorShapes(Painter& p) {
    for (int i = 0; i < 9; ++i) {
        // Nine 3 x 3 blocks stepping one texel up and right overlap into a solid diagonal shaft,
        // from (3, 10) to (11, 2).
        p.Rect(3 + i, 10 - i, 3, 3, palette::kCheese);
    }
    p.Rect(11, 1, 3, 3, Color::Hex(0xFF9EB5));
    p.Polygon({{1.0f, 15.0f}, {2.0f, 11.0f}, {5.0f, 14.0f}}, palette::kCream);
}
void EditorDetails(Painter& p) {
    p.Dot(1, 14, palette::kInk);
}
void UndoShapes(Painter& p) {
    // An arc over the top, coming down on the right, arrowhead on the left.
    p.Ring(9.0f, 9.0f, 5.5f, 5.5f, 2.2f, kGlyph);
    // Cuts away roughly the lower left quarter of the ring. This must come before the arrowhead,
    // which is drawn partly in the cleared area.
    p.Erase(0, 9, 10, 7);
    p.Polygon({{0.5f, 8.0f}, {7.5f, 8.0f}, {4.0f, 12.5f}}, kGlyph);
}
void LockShapes(Painter& p) {
    p.Ring(8.0f, 6.0f, 4.5f, 4.5f, 1.8f, palette::kSteel);
    // Removes the ring at rows 6 and 7, where single-column legs replace it; what is left of the
    // ring below is hidden by the body.
    p.Erase(0, 6, 16, 2);
    p.Rect(4, 6, 1, 2, palette::kSteel);
    p.Rect(11, 6, 1, 2, palette::kSteel);
    p.RoundRect(2, 7, 12, 8, 1, palette::kGold);
}
void LockDetails(Painter& p) {
    p.Disc(8.0f, 10.0f, 1.2f, palette::kOutline);
    p.VLine(8, 11, 2, palette::kOutline);
    p.HLine(3, 8, 10, palette::kCoin.Lighter(0.4f));
}
void StarShapes(Painter& p) {
    p.Star(8.0f, 8.5f, 7.5f, 3.3f, palette::kGold);
}
void StarDetails(Painter& p) {
    p.Dot(6, 6, palette::kHighlight);
}
void SocialShapes(Painter& p) {
    p.RoundRect(1, 2, 14, 10, 3, kGlyph);
    p.Polygon({{4.0f, 11.0f}, {8.0f, 11.0f}, {3.0f, 15.0f}}, kGlyph);
}
void SocialDetails(Painter& p) {
    p.Disc(6.0f, 6.0f, 1.6f, palette::kTomato);
    p.Disc(10.0f, 6.0f, 1.6f, palette::kTomato);
    // The triangle's top corners, 4.4 and 11.6, are the outer edges of the two discs (6 - 1.6 and
    // 10 + 1.6), so the heart's sides run on without a step.
    p.Polygon({{4.4f, 6.5f}, {11.6f, 6.5f}, {8.0f, 10.0f}}, palette::kTomato);
}
void SpeakerShapes(Painter& p) {
    p.Rect(1, 5, 4, 6, kGlyph);
    p.Polygon({{4.0f, 5.0f}, {9.0f, 1.0f}, {9.0f, 15.0f}, {4.0f, 11.0f}}, kGlyph);
}
void SoundShapes(Painter& p) {
    SpeakerShapes(p);
    p.VLine(11, 6, 4, kGlyph);
    p.VLine(13, 4, 8, kGlyph);
}
void SoundOffShapes(Painter& p) {
    SpeakerShapes(p);
    // The cross is part of the shapes rather than the details, so it is outlined together with the
    // speaker.
    p.Line(10, 5, 14, 11, palette::kTomato);
    p.Line(14, 5, 10, 11, palette::kTomato);
}
void MusicShapes(Painter& p) {
    p.Ellipse(4.5f, 12.0f, 3.0f, 2.5f, kGlyph);
    p.Ellipse(12.0f, 10.5f, 3.0f, 2.5f, kGlyph);
    p.Rect(6, 2, 2, 10, kGlyph);
    p.Rect(13, 1, 2, 10, kGlyph);
    p.Polygon({{6.0f, 2.0f}, {15.0f, 0.5f}, {15.0f, 4.0f}, {6.0f, 5.5f}}, kGlyph);
}
void CloseShapes(Painter& p) {
    for (int i = 0; i < 11; ++i) {
        // Two-texel blocks step along both diagonals, from columns 2 and 12 on row 2 to columns 12
        // and 2 on row 12, so the cross fills 2 to 13 each way.
        p.Rect(2 + i, 2 + i, 2, 2, kGlyph);
        p.Rect(12 - i, 2 + i, 2, 2, kGlyph);
    }
}
void VideoShapes(Painter& p) {
    p.RoundRect(1, 3, 11, 10, 2, kGlyph);
    p.Polygon({{11.0f, 8.0f}, {15.0f, 4.5f}, {15.0f, 11.5f}}, kGlyph);
}
void VideoDetails(Painter& p) {
    p.Polygon({{4.5f, 5.5f}, {9.0f, 8.0f}, {4.5f, 10.5f}}, palette::kTomato);
}
void BurgerShapes(Painter& p) {
    p.Ellipse(8.0f, 7.0f, 7.0f, 5.5f, palette::kBun);
    // Cuts the ellipse at row 7 so only the dome stays; the fillings then start on that same row.
    p.Erase(0, 7, 16, 9);
    p.Rect(1, 7, 14, 2, palette::kLettuce);
    p.Rect(1, 9, 14, 2, palette::kPatty);
    p.RoundRect(1, 11, 14, 3, 1, palette::kBun);
}
void BurgerDetails(Painter& p) {
    p.Dot(5, 4, palette::kCream);
    p.Dot(9, 3, palette::kCream);
    p.Dot(11, 5, palette::kCream);
}

constexpr IconRecipe kIcons[] = {
    {ui::kIconHome, HomeShapes, HomeDetails},
    {ui::kIconPlay, PlayShapes, NoDetails},
    {ui::kIconPause, PauseShapes, NoDetails},
    {ui::kIconMenu, MenuShapes, NoDetails},
    {ui::kIconSettings, SettingsShapes, SettingsDetails},
    {ui::kIconTrophy, TrophyShapes, TrophyDetails},
    {ui::kIconMedal, MedalShapes, MedalDetails},
    {ui::kIconBook, BookShapes, BookDetails},
    {ui::kIconCharacters, CharactersShapes, CharactersDetails},
    {ui::kIconEditor, EditorShapes, EditorDetails},
    {ui::kIconUndo, UndoShapes, NoDetails},
    {ui::kIconLock, LockShapes, LockDetails},
    {ui::kIconStar, StarShapes, StarDetails},
    {ui::kIconSocial, SocialShapes, SocialDetails},
    {ui::kIconSound, SoundShapes, NoDetails},
    {ui::kIconSoundOff, SoundOffShapes, NoDetails},
    {ui::kIconMusic, MusicShapes, NoDetails},
    {ui::kIconClose, CloseShapes, NoDetails},
    {ui::kIconVideo, VideoShapes, VideoDetails},
    {ui::kIconBurger, BurgerShapes, BurgerDetails},
};

}  // namespace

std::vector<Sprite> PaintUiIcons() {
    std::vector<Sprite> sprites;
    for (const IconRecipe& recipe : kIcons) {
        // One texel of margin all round leaves room for the outline.
        Image inner(16, 16);
        Painter shapes(inner);
        recipe.shapes(shapes);
        Image icon(18, 18);
        icon.Copy(inner, 1, 1);
        Painter p(icon);
        p.Outline(palette::kOutline);
        // The details get their own 16 x 16 image, cut from the outlined icon, so their functions
        // use the coordinates of the shapes: a dot at (1, 14) ends up at (2, 15) in the icon. It
        // also keeps them out of the outer ring of texels.
        Image details(16, 16);
        details.Copy(icon.Cropped(1, 1, 16, 16), 0, 0);
        Painter d(details);
        recipe.details(d);
        icon.Copy(details, 1, 1);
        sprites.push_back(Sprite{std::string(recipe.name), std::move(icon), {0.5f, 0.5f}, {}});
    }
    return sprites;
}

}  // namespace bunstack::artgen
