/*
 * Paints the interface's effect pictures in code: bursts, glow, dust, shadow, plate and the portal
 * parts. Two helpers cover the round glow and the rayed bursts, while the other pictures are drawn
 * in their own blocks. Each picture is drawn on a local Image, then moved with its name, pivot and
 * border into the returned list. A Painter only refers to its Image, so drawing has to be finished
 * before that move.
 */
#include "core/ui_sprites.hpp"
#include "painter.hpp"
#include "palette.hpp"
#include "stack_picture.hpp"
#include "ui_parts.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <tuple>

namespace bunstack::artgen {

namespace ui = bunstack::ui_sprites;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Texels fade with distance from the centre: the soft white flash.
Image RadialGlow(int size, Color c) {
    Image image(size, size);
    const float r = static_cast<float>(size) / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - r;
            const float dy = static_cast<float>(y) + 0.5f - r;
            const float d = std::sqrt(dx * dx + dy * dy) / r;
            if (d < 1.0f) {
                // Stepped alpha keeps the pixel-art look.
                const int band = static_cast<int>((1.0f - d) * 4.0f);
                // Bands 0 to 3 give alpha 60, 125, 190 and 255. With an odd size the centre texel
                // has d = 0, hence band 4 and 320, which the cap brings back to 255 before the
                // narrowing cast.
                image.Set(x, y, c.WithAlpha(static_cast<std::uint8_t>(std::min(255, 60 + band * 65))));
            }
        }
    }
    return image;
}

// Draws each ray as a kite: a tip at angle a, a shoulder half a step to either side, and the
// centre. Neighbouring rays meet at their shoulders. Even rays are long and odd ones short,
// reaching 11 and 8.4 texels for size 24, so an even ray count is needed for the lengths to
// alternate all the way round.
Image Burst(int size, int rays, Color outer, Color inner) {
    Image image(size, size);
    Painter p(image);
    const float c = static_cast<float>(size) / 2.0f;
    for (int i = 0; i < rays; ++i) {
        const float a = static_cast<float>(i) * 2.0f * kPi / static_cast<float>(rays);
        const float b = a + kPi / static_cast<float>(rays);
        const float reach = (i % 2 == 0) ? c - 1.0f : c * 0.7f;
        p.Polygon({{c + std::cos(a) * reach, c + std::sin(a) * reach},
                   {c + std::cos(b) * c * 0.3f, c + std::sin(b) * c * 0.3f},
                   {c, c},
                   {c + std::cos(a - kPi / static_cast<float>(rays)) * c * 0.3f,
                    c + std::sin(a - kPi / static_cast<float>(rays)) * c * 0.3f}},
                  outer);
    }
    // Slightly wider than the shoulders at 0.3 of the half size, so the disc covers the points
    // where rays meet.
    p.Disc(c, c, c * 0.32f, inner);
    return image;
}

}  // namespace

std::vector<Sprite> PaintUiEffects() {
    std::vector<Sprite> sprites;
    {
        // Tile refresh: a ring of twinkles.
        Image ring(26, 26);
        Painter p(ring);
        p.Ring(13.0f, 13.0f, 12.0f, 12.0f, 1.5f, palette::kHighlight.WithAlpha(200));
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * kPi / 4.0f;
            // Rounding keeps a float result just under 10 from being cut to 9, which would pull
            // that twinkle inwards.
            Twinkle(p, 13 + static_cast<int>(std::lround(std::cos(a) * 10.0f)),
                    13 + static_cast<int>(std::lround(std::sin(a) * 10.0f)),
                    i % 2 == 0 ? palette::kCoin : palette::kHighlight);
        }
        sprites.push_back(Centred(ui::kEffectTileRefresh, std::move(ring)));
    }
    sprites.push_back(Centred(ui::kEffectTouch, Burst(24, 8, palette::kCoin, palette::kHighlight)));
    {
        Image miss = Burst(24, 10, palette::kSauceRed.WithAlpha(220), palette::kWarning);
        Painter p(miss);
        // Three copies of each diagonal, shifted sideways by one texel, thicken the strokes of the
        // cross.
        for (int i = -1; i <= 1; ++i) {
            p.Line(8 + i, 8, 15 + i, 15, palette::kHighlight);
            p.Line(15 + i, 8, 8 + i, 15, palette::kHighlight);
        }
        sprites.push_back(Centred(ui::kEffectMiss, std::move(miss)));
    }
    {
        // Landing: puffs of flour kicked out to both sides.
        Image dust(34, 12);
        Painter p(dust);
        for (auto [x, y, r] :
             {std::tuple{5.0f, 8.0f, 3.5f}, std::tuple{10.0f, 6.5f, 3.0f}, std::tuple{24.0f, 6.5f, 3.0f},
              std::tuple{29.0f, 8.0f, 3.5f}, std::tuple{2.5f, 4.0f, 1.5f}, std::tuple{31.5f, 4.0f, 1.5f}}) {
            p.Disc(x, y, r, palette::kCream);
        }
        p.Outline(Color::Hex(0xD9C29C));
        p.HLine(4, 7, 2, palette::kHighlight);
        p.HLine(28, 7, 2, palette::kHighlight);
        // The pivot's y runs upwards, so 0.25 of 12 rows lies 3 rows above the bottom edge.
        sprites.push_back(Sprite{std::string(ui::kEffectLanding), std::move(dust), {0.5f, 0.25f}, {}});
    }
    {
        // The mark on the order's next layer: a coin-gold frame, dark on both
        // edges so it shows on any ingredient, open inside (9-slice).
        Image mark(12, 12);
        Painter p(mark);
        p.RoundRect(1, 1, 10, 10, 2, palette::kCoin);
        p.Erase(3, 3, 6, 6);
        p.HLine(3, 1, 6, palette::kHighlight);
        // Runs after the hole is cut, so it darkens the inner edge as well as the outer one. From
        // the left the columns are then outline, two of gold, and outline again, which is why the
        // 9-slice border is 4.
        p.Outline(palette::kOutline);
        sprites.push_back(
            Sprite{std::string(ui::kNextLayerMark), std::move(mark), {0.5f, 0.5f}, {4, 4, 4, 4}});
    }
    sprites.push_back(Centred(ui::kFlash, RadialGlow(32, palette::kHighlight)));
    sprites.push_back(Centred(ui::kWhite, Image(4, 4, palette::kHighlight)));
    {
        Image shadow(26, 7);
        Painter p(shadow);
        p.Ellipse(13.0f, 3.5f, 12.5f, 3.0f, palette::kInk.WithAlpha(70));
        sprites.push_back(Centred(ui::kShadow, std::move(shadow)));
    }
    {
        // The plate a finished burger lands on, seen from the side; pivot on its top.
        Image plate(44, 8);
        Painter p(plate);
        p.Ellipse(22.0f, 3.0f, 21.0f, 2.5f, palette::kHighlight);
        p.Rect(6, 3, 32, 3, Color::Hex(0xE9E4DA));
        p.Ellipse(22.0f, 5.5f, 14.0f, 1.5f, Color::Hex(0xE9E4DA));
        p.Outline(palette::kOutline);
        // Painted after the outline so that the stripe is not counted as part of the shape.
        p.HLine(4, 3, 36, palette::kSky);
        p.HLine(10, 1, 10, Color::Hex(0xF6F8FF));
        // A y of 0.75 over 8 rows puts the pivot 6 rows above the bottom, 2 below the picture's
        // top.
        sprites.push_back(Sprite{std::string(ui::kPlate), std::move(plate), {0.5f, 0.75f}, {}});
    }
    {
        // Portal: a violet swirl, turned by the summon show.
        Image portal(40, 40);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - 20.0f;
                const float dy = static_cast<float>(y) + 0.5f - 20.0f;
                const float d = std::sqrt(dx * dx + dy * dy);
                if (d > 19.0f) {
                    continue;
                }
                // Adding the distance to the angle bends the arms into spirals; the angle alone
                // would give straight wedges.
                const float swirl = std::atan2(dy, dx) * 3.0f + d * 0.45f;
                // Uses floor because a plain cast would send both -0.5 and 0.5 to 0 and make one
                // band twice as wide. Negative odd values give -1 here, so the colour choice tests
                // only for 0.
                const int arm = static_cast<int>(std::floor((swirl / (2.0f * kPi)) * 3.0f)) % 2;
                Color c = arm == 0 ? Color::Hex(0x7B4FD0) : Color::Hex(0x4E2F9A);
                if (d < 5.0f) {
                    c = Color::Hex(0xE6D8FF);
                } else if (d < 8.0f) {
                    c = c.Lighter(0.35f);
                }
                portal.Set(x, y, c);
            }
        }
        sprites.push_back(Centred(ui::kPortal, std::move(portal)));
    }
    {
        Image ring(46, 46);
        Painter p(ring);
        // Covers radii 18 to 22 of a half size of 23, which leaves a texel at the edge for the
        // outline. The brighter ring and the studs at radius 20 lie within this band.
        p.Ring(23.0f, 23.0f, 22.0f, 22.0f, 4.0f, palette::kGoldDeep);
        p.Ring(23.0f, 23.0f, 21.0f, 21.0f, 1.5f, palette::kGold);
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * kPi / 4.0f;
            p.Disc(23.0f + std::cos(a) * 20.0f, 23.0f + std::sin(a) * 20.0f, 1.6f, palette::kCoin);
        }
        p.Outline(palette::kOutline);
        sprites.push_back(Centred(ui::kPortalRing, std::move(ring)));
    }
    {
        Image spark(16, 16);
        Painter p(spark);
        p.Polygon({{8.0f, 0.5f},
                   {9.5f, 6.5f},
                   {15.5f, 8.0f},
                   {9.5f, 9.5f},
                   {8.0f, 15.5f},
                   {6.5f, 9.5f},
                   {0.5f, 8.0f},
                   {6.5f, 6.5f}},
                  Color::Hex(0xC9B6FF));
        // The star's inner corners are about 2.1 texels from the centre, so this disc covers them.
        p.Disc(8.0f, 8.0f, 2.5f, palette::kHighlight);
        sprites.push_back(Centred(ui::kPortalSpark, std::move(spark)));
    }
    return sprites;
}

}  // namespace bunstack::artgen
