#include "core/ui_sprites.hpp"
#include "painter.hpp"
#include "palette.hpp"
#include "stack_picture.hpp"
#include "ui_parts.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <numbers>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace bunstack::artgen {

namespace ui = bunstack::ui_sprites;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A jagged star of `spikes` points inside the ellipse (rx, ry), its notches
// at `notch` of the way out.
std::vector<Point> Spiky(float cx, float cy, float rx, float ry, int spikes, float notch, float turn) {
    std::vector<Point> points;
    for (int i = 0; i < spikes * 2; ++i) {
        const float reach = i % 2 == 0 ? 1.0f : notch;
        const float a = turn + static_cast<float>(i) * kPi / static_cast<float>(spikes);
        points.push_back({cx + std::cos(a) * rx * reach, cy + std::sin(a) * ry * reach});
    }
    return points;
}

// One panel of the diner counter seen from the front; panels set side by
// side make the counter: a cream top edge on a chrome trim, then a red front
// with a cream stripe, framed by a lit and a shaded groove, over a dark kick
// plate. Only the plain red middle stretches.
Image Counter() {
    constexpr int kWidth = 12;
    constexpr int kHeight = 32;
    constexpr int kFront = 8;
    constexpr int kKick = 27;
    Image image(kWidth, kHeight);
    Painter p(image);
    const Color front = palette::kTomato;
    p.Rect(0, 0, kWidth, kHeight, palette::kOutline);
    p.Rect(0, 1, kWidth, 3, palette::kMayo);
    p.HLine(0, 1, kWidth, palette::kHighlight);
    p.HLine(0, 3, kWidth, palette::kMayo.Darker(0.12f));
    p.Rect(0, 5, kWidth, 2, palette::kSteel);
    p.HLine(0, 5, kWidth, palette::kSteel.Lighter(0.45f));
    p.Rect(1, kFront, kWidth - 2, kKick - kFront, front);
    p.HLine(1, kFront, kWidth - 2, front.Darker(0.35f));
    p.HLine(1, 11, kWidth - 2, front.Lighter(0.2f));
    p.Rect(1, 12, kWidth - 2, 2, palette::kCream);
    p.VLine(1, kFront + 1, kKick - kFront - 1, front.Lighter(0.25f));
    p.VLine(kWidth - 2, kFront + 1, kKick - kFront - 1, front.Darker(0.25f));
    p.Rect(0, kKick, kWidth, 4, front.Darker(0.45f));
    p.HLine(0, kKick, kWidth, front.Darker(0.25f));
    return image;
}

// The diner's window at dusk: a violet sky warming to the horizon, a
// crescent moon and stars over a row of lit houses, in a wooden frame with
// a mullion and a sill.
Image DuskWindow() {
    constexpr int kWidth = 96;
    constexpr int kHeight = 56;
    constexpr int kFrame = 3;
    Image image(kWidth, kHeight);
    Painter p(image);
    const Color bands[] = {Color::Hex(0x4A3A7A), Color::Hex(0x5E4690), Color::Hex(0x7A55A0),
                           Color::Hex(0x9E5FA6), Color::Hex(0xC86E9C), Color::Hex(0xE8818A),
                           Color::Hex(0xF79E7A), Color::Hex(0xFFBE72)};
    constexpr int kBands = static_cast<int>(std::size(bands));
    const int inside = kHeight - 2 * kFrame;
    const auto bandAt = [&](int y) { return bands[std::min(kBands - 1, (y - kFrame) * kBands / inside)]; };
    for (int y = kFrame; y < kHeight - kFrame; ++y) p.HLine(kFrame, y, kWidth - 2 * kFrame, bandAt(y));
    for (auto [x, y] : {std::pair{12, 8}, std::pair{30, 13}, std::pair{40, 7}, std::pair{63, 15},
                        std::pair{83, 9}, std::pair{22, 18}, std::pair{72, 5}}) {
        Twinkle(p, x, y, palette::kHighlight.WithAlpha(230));
    }
    // A crescent: the moon, then the sky it hides painted back over it.
    p.Disc(78.0f, 16.0f, 5.0f, palette::kMayo);
    Image shade(kWidth, kHeight);
    Painter(shade).Disc(80.5f, 14.5f, 4.5f, palette::kHighlight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (!shade.At(x, y).IsClear()) image.Set(x, y, bandAt(y));
    // Roofs along the bottom of the sky, a few windows lit.
    const Color houses = Color::Hex(0x3A2A5E);
    const int skyline = kHeight - kFrame;
    for (auto [x, w, h] :
         {std::tuple{3, 14, 9}, std::tuple{15, 10, 13}, std::tuple{24, 16, 7}, std::tuple{39, 9, 11},
          std::tuple{47, 17, 8}, std::tuple{63, 11, 14}, std::tuple{73, 13, 9}, std::tuple{85, 8, 12}}) {
        p.Rect(x, skyline - h, w, h, houses);
        p.Rect(x + 2, skyline - h - 2, w - 4, 2, houses);
    }
    for (auto [x, y] :
         {std::pair{7, 50}, std::pair{19, 45}, std::pair{28, 50}, std::pair{42, 46}, std::pair{52, 49},
          std::pair{66, 44}, std::pair{69, 49}, std::pair{78, 48}, std::pair{88, 46}}) {
        p.Rect(x, y, 2, 2, palette::kCoin);
    }
    const Color wood = palette::kToasted;
    p.Frame(0, 0, kWidth, kHeight, wood);
    p.Frame(1, 1, kWidth - 2, kHeight - 2, wood);
    p.Frame(2, 2, kWidth - 4, kHeight - 4, wood.Darker(0.25f));
    p.HLine(1, 1, kWidth - 2, wood.Lighter(0.3f));
    p.Rect(kWidth / 2 - 1, kFrame, 2, inside, wood);
    p.VLine(kWidth / 2 - 1, kFrame, inside, wood.Lighter(0.3f));
    p.Outline(palette::kOutline);
    return image;
}

// A rubber stamp pressed on paper: a white slip under a thick red ring and
// a thin one inside it, worn in a few spots where the ink did not take. The
// screens write the record's word on it in the same red.
Image Stamp() {
    constexpr int kSize = 18;
    const Color ink = palette::kSauceRed;
    const Color paper = Color::Hex(0xFFFBF2);
    Image image(kSize, kSize);
    Painter p(image);
    p.RoundRect(0, 0, kSize, kSize, 4, ink);
    p.RoundRect(2, 2, kSize - 4, kSize - 4, 2, paper);
    p.Frame(4, 4, kSize - 8, kSize - 8, ink);
    p.Rect(5, 5, kSize - 10, kSize - 10, paper);
    // Worn in the corners only, so the stretched edges stay whole.
    for (auto [x, y] : {std::pair{1, 3}, std::pair{3, 1}, std::pair{16, 14}, std::pair{14, 16},
                        std::pair{4, 12}, std::pair{13, 4}}) {
        image.Set(x, y, paper);
    }
    return image;
}

// Confetti, drawn white with a shaded side for the screen to colour.
Image ConfettiStrip() {
    Image image(2, 6, palette::kHighlight);
    Painter(image).VLine(1, 0, 6, Color::Hex(0xCFCFCF));
    return image;
}

Image ConfettiChip() {
    Image image(4, 4);
    Painter p(image);
    p.Rect(1, 0, 2, 4, palette::kHighlight);
    p.Rect(0, 1, 4, 2, palette::kHighlight);
    p.Dot(2, 2, Color::Hex(0xCFCFCF));
    p.Dot(3, 2, Color::Hex(0xCFCFCF));
    return image;
}

// The face of a tapped drop: spiky rims, then rings, round its middle (a
// ring `dy` rows below it), outlined, with twinkles round it.
struct Rim {
    float rx, ry;
    int spikes;
    float notch, turn;
    Color color;
};
struct Ring {
    float dy, rx, ry;
    Color color;
};
Image TapFace(int width, int height, std::initializer_list<Rim> rims, std::initializer_list<Ring> rings,
              std::initializer_list<std::pair<int, int>> twinkles, Color twinkle) {
    Image image(width, height);
    Painter p(image);
    const float cx = static_cast<float>(width) / 2.0f;
    const float cy = static_cast<float>(height) / 2.0f;
    for (const Rim& rim : rims)
        p.Polygon(Spiky(cx, cy, rim.rx, rim.ry, rim.spikes, rim.notch, rim.turn), rim.color);
    for (const Ring& ring : rings) p.Ellipse(cx, cy + ring.dy, ring.rx, ring.ry, ring.color);
    p.Outline(palette::kOutline);
    for (auto [x, y] : twinkles) Twinkle(p, x, y, twinkle);
    return image;
}

// When a tapped burger pays nothing: a comic blast, its red heart wide
// enough for the word the screen writes on it.
Image BoomFace() {
    return TapFace(
        50, 34,
        {{24.5f, 16.5f, 12, 0.72f, 0.1f, palette::kCheese},
         {21.0f, 14.0f, 12, 0.8f, 0.35f, palette::kWarning}},
        {{0.0f, 16.0f, 9.5f, palette::kSauceRed}, {-4.0f, 12.0f, 3.0f, palette::kSauceRed.Lighter(0.12f)}},
        {{4, 4}, {45, 29}, {46, 5}}, palette::kCoin);
}

// When a tapped burger or coin pays: a golden pop, its middle wide enough
// for "+" and the coins.
Image CoinFace() {
    return TapFace(44, 30, {{21.5f, 14.5f, 8, 0.8f, 0.0f, palette::kGold}},
                   {{0.0f, 17.5f, 10.5f, palette::kGoldDeep},
                    {-0.5f, 16.5f, 9.5f, palette::kCoin},
                    {-5.0f, 11.0f, 2.5f, palette::kCoin.Lighter(0.45f)}},
                   {{3, 3}, {40, 26}, {41, 4}, {2, 25}}, palette::kHighlight);
}

// A dark price tag for light or warning figures on a bright button.
Image PriceTag() {
    Image image(12, 10);
    Painter p(image);
    p.RoundRect(0, 0, 12, 10, 3, palette::kOutline);
    p.RoundRect(1, 1, 10, 8, 2, palette::kInk);
    p.HLine(3, 1, 6, palette::kOutline.Lighter(0.2f));
    return image;
}

}  // namespace

std::vector<Sprite> PaintUiStaging() {
    std::vector<Sprite> sprites;
    sprites.push_back(Sliced(ui::kCounter, Counter(), 2, 7, 2, 16));
    sprites.push_back(Centred(ui::kDuskWindow, DuskWindow()));
    sprites.push_back(Sliced(ui::kStamp, Stamp(), 6, 6, 6, 6));
    sprites.push_back(Centred(ui::kConfettiStrip, ConfettiStrip()));
    sprites.push_back(Centred(ui::kConfettiChip, ConfettiChip()));
    sprites.push_back(Centred(ui::kBoomFace, BoomFace()));
    sprites.push_back(Centred(ui::kCoinFace, CoinFace()));
    sprites.push_back(Sliced(ui::kPriceTag, PriceTag(), 4, 4, 4, 4));
    return sprites;
}

}  // namespace bunstack::artgen
