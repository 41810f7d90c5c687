/*
 * Measures the text on a frame and reports labels that are too small, too faint or badly wrapped.
 * UnreadableLabels takes a picture as drawn, replays the draw list through a catcher that holds
 * the text back, and takes a second picture. Comparing the two shows whether a text is visible and
 * what lies behind it. The worst size and contrast are gathered per label over its runs, while
 * wrapping is judged once per label from its layout. The frame is rendered again before the
 * measuring, so the backend is left showing the labels.
 */
#include "support/label_floors.hpp"

#include "engine/backend/sdl/sdl_render_backend.hpp"
#include "engine/node.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/render_system.hpp"
#include "engine/services.hpp"
#include "engine/tween/tween_color.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/text_layout.hpp"
#include "engine/world.hpp"
#include "results/frame_color_label.hpp"
#include "support/text_catcher.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace bunstack::test {

namespace {

constexpr float kSmallestText = 32.0f;
constexpr double kLeastContrast = 4.5;
// A last line narrower than this share of the widest line is short.
constexpr float kShortLine = 1.0f / 3.0f;

// Turns an sRGB channel from 0 to 1 into linear light, which the luminance weights need. A channel
// of 0.5 gives about 0.214.
double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

struct Rgb {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

double Luminance(Rgb c) {
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

// The order of the two colours does not matter. Equal colours give 1, black against white gives
// 1.05 / 0.05 = 21.
double Contrast(Rgb a, Rgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The alpha byte is dropped, so 0xFFFF8000 becomes red 1, green about 0.502 and blue 0.
Rgb RgbOf(std::uint32_t argb) {
    return {static_cast<double>((argb >> 16) & 0xFF) / 255.0, static_cast<double>((argb >> 8) & 0xFF) / 255.0,
            static_cast<double>(argb & 0xFF) / 255.0};
}

// A text colour as it lands on the background: alpha blends it in.
Rgb Over(engine::Color text, Rgb behind) {
    const double a = std::clamp(static_cast<double>(text.a), 0.0, 1.0);
    // White at alpha 0.5 over black mixes to 0.5 per channel, which lowers the contrast from 21 to
    // about 5.3.
    auto mix = [a](double t, double b) { return std::clamp(t, 0.0, 1.0) * a + b * (1.0 - a); };
    return {mix(text.r, behind.r), mix(text.g, behind.g), mix(text.b, behind.b)};
}

std::string Hex(Rgb c) {
    auto byte = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b));
}

bool Near(engine::Color a, engine::Color b) {
    // Just under half of an 8-bit step (1/510), so colours one step apart in a channel already
    // count as different.
    constexpr float kEpsilon = 1.0f / 512.0f;
    return std::abs(a.r - b.r) < kEpsilon && std::abs(a.g - b.g) < kEpsilon &&
           std::abs(a.b - b.b) < kEpsilon && std::abs(a.a - b.a) < kEpsilon;
}

// The pixels of a canvas rectangle in a 720 x 1280 picture, inside the clip.
struct PixelBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

PixelBox BoxOf(engine::Rect r, const std::optional<engine::Rect>& clip,
               const engine::CanvasPicture& picture) {
    if (clip) {
        const float x0 = std::max(r.x, clip->x);
        const float y0 = std::max(r.y, clip->y);
        const float x1 = std::min(r.x + r.w, clip->x + clip->w);
        const float y1 = std::min(r.y + r.h, clip->y + clip->h);
        // A box wholly outside the clip gets a size of zero here instead of a negative one, and
        // ends up as an empty PixelBox.
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    const float sx = static_cast<float>(picture.w) / engine::RenderBackend::kCanvasWidth;
    const float sy = static_cast<float>(picture.h) / engine::RenderBackend::kCanvasHeight;
    // The canvas has its origin in the middle and y pointing up, the picture has its origin at the
    // top left and y pointing down. At a scale of one, canvas (0, 600) becomes pixel (360, 40).
    // Clamping keeps the box inside the pixel array.
    auto px = [&](float x) {
        return std::clamp(static_cast<int>(std::lround((x + 360.0f) * sx)), 0, picture.w);
    };
    auto py = [&](float y) {
        return std::clamp(static_cast<int>(std::lround((640.0f - y) * sy)), 0, picture.h);
    };
    // The rectangle's y is its lower edge, so y + h gives the first pixel row and y the end of the
    // rows.
    return {px(r.x), py(r.y + r.h), px(r.x + r.w), py(r.y)};
}

// What lies behind a box: the median by luminance of its pixels.
Rgb Behind(const engine::CanvasPicture& hidden, PixelBox box) {
    // The box must not be empty, or there would be no middle element to read; the caller checks
    // this first.
    std::vector<std::pair<double, std::uint32_t>> pixels;
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            const std::uint32_t p = hidden.pixels[static_cast<std::size_t>(y * hidden.w + x)];
            pixels.emplace_back(Luminance(RgbOf(p)), p);
        }
    }
    // The median picks a colour that is really there, where an average could invent one between
    // two areas. With an even count it is the upper of the middle two: index 2 of 4. A full sort
    // is not needed for that.
    auto middle = pixels.begin() + static_cast<std::ptrdiff_t>(pixels.size() / 2);
    std::nth_element(pixels.begin(), middle, pixels.end());
    return RgbOf(middle->second);
}

// Both pictures must have the same size, since one index serves both.
bool AnyPixelShows(const engine::CanvasPicture& drawn, const engine::CanvasPicture& hidden, PixelBox box) {
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            const auto i = static_cast<std::size_t>(y * drawn.w + x);
            if (drawn.pixels[i] != hidden.pixels[i]) return true;
        }
    }
    return false;
}

// The colours a label shows in its own colour over time, besides the one
// drawn now: both of a blink, both ends of a running colour tween.
std::vector<engine::Color> OtherPhases(const engine::Label& label) {
    std::vector<engine::Color> phases;
    const engine::Node& node = label.GetNode();
    // A disabled or inactive blink or tween adds nothing, because its colours are not being shown.
    if (const auto* blink = node.GetComponent<FrameColor_Label>(); blink && blink->IsActiveAndEnabled()) {
        phases.push_back(blink->from);
        phases.push_back(blink->to);
    }
    if (const auto* tween = node.GetComponent<engine::TweenColor>(); tween && tween->IsActiveAndEnabled()) {
        phases.push_back(tween->from);
        phases.push_back(tween->to);
    }
    return phases;
}

std::string Shown(engine::Label& label) {
    std::string text;
    const engine::TextLayout& layout = label.LaidOut();
    const std::string& display = label.DisplayText();
    for (const engine::TextLayout::Line& line : layout.Lines()) {
        // An empty line after some text still adds its separator, so "A", an empty line and "B"
        // give "A /  / B". Empty lines at the start leave no trace.
        if (!text.empty()) text += " / ";
        if (line.begin == line.end) continue;
        const auto& g = layout.Glyphs();
        // Lines are ranges of glyphs, whereas the text is cut by bytes. Going from the first
        // glyph's byte to the end of the last one keeps characters of several bytes whole.
        const std::size_t from = g[line.begin].byte;
        text += display.substr(from, g[line.end - 1].byte + g[line.end - 1].length - from);
    }
    return text;
}

bool HasSpace(const engine::TextLayout& layout, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
        if (layout.Glyphs()[i].cp == U' ') return true;
    }
    return false;
}

// Looks at the glyphs between two lines, where a line break is found that belongs to neither
// line's range.
bool BreakBetween(const engine::TextLayout& layout, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        if (layout.Glyphs()[i].cp == U'\n') return true;
    }
    return false;
}

// A paragraph's last line of one short word that the previous line's last
// word could join within the wrap width; nullopt when there is none.
std::optional<std::string> LoneLastWord(engine::Label& label) {
    const float wrapWidth = label.MaxWidth();
    if (wrapWidth <= 0.0f) return std::nullopt;  // only '\n' breaks it: the writer's choice
    const engine::TextLayout& layout = label.LaidOut();
    const auto& lines = layout.Lines();
    const auto& g = layout.Glyphs();
    // The widest line of the whole label, not just of the paragraph being looked at.
    float widest = 0.0f;
    for (const auto& line : lines) widest = std::max(widest, line.width);
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const auto& last = lines[k];
        const auto& before = lines[k - 1];
        // The test for the last line comes first, so lines[k + 1] is not read past the end.
        const bool endsParagraph =
            k + 1 == lines.size() || BreakBetween(layout, last.end, lines[k + 1].begin);
        // A break before the line as well makes it a paragraph of one line, which has no previous
        // line to borrow from.
        if (!endsParagraph || BreakBetween(layout, before.end, last.begin)) continue;
        if (last.begin == last.end || HasSpace(layout, last.begin, last.end)) continue;
        // With a widest line of 600 the limit is 200, so a last line of 180 is examined further
        // and one of 210 is left alone.
        if (last.width >= widest * kShortLine) continue;
        // The previous line's last word: after its last space, else its last
        // character where the line may be cut before it.
        std::size_t word = before.end;
        while (word > before.begin && g[word - 1].cp != U' ') --word;
        // False when the search ran back to the start of the line: one long word, or a script
        // written without spaces.
        const bool spaced = word > before.begin;
        if (!spaced) {
            word = before.end - 1;
            // Moving the line's sole character down would leave it empty, and some pairs of
            // characters must stay together.
            if (word == before.begin || !engine::TextLayout::CanBreakBetween(g[word - 1].cp, g[word].cp))
                continue;
        }
        // The new last line would hold the moved word, the space before it and the old last word.
        // With widths of 150, 10 and 120 that makes 280, which fits a wrap width of 600 and is
        // reported.
        float moved = last.width;
        for (std::size_t i = word; i < before.end; ++i) moved += g[i].advance;
        if (spaced) moved += g[word - 1].advance;
        if (moved <= wrapWidth)
            return fmt::format(
                "its last line holds one short word, though a balanced break fits ({} of {} units)", moved,
                wrapWidth);
    }
    return std::nullopt;
}

// Worst figures per label over its runs.
struct Findings {
    // Both figures start far above real values, so the first run measured replaces them.
    float smallest = 1e9f;
    double contrast = 1e9;
    std::string contrastWhy;
};

}  // namespace

std::vector<LabelFault> UnreadableLabels(engine::World& world, engine::SdlRenderBackend& backend) {
    using Drawer = engine::SdlRenderBackend::Drawer;
    // Taken before the replay below, which draws over the frame.
    const engine::CanvasPicture drawn = backend.Picture(Drawer::Painter);

    // The frame again, every label hidden.
    engine::DrawList list;
    list.Collect(world);
    TextCatcher catcher(backend);
    catcher.BeginFrame(engine::RenderSystem::kClearColor);
    // A negative index means no clip, so the first clipped item triggers a change.
    int clip = -1;
    for (std::size_t i = 0; i < list.Items().size(); ++i) {
        const engine::DrawItem& item = list.Items()[i];
        if (item.clip != clip) {
            clip = item.clip;
            catcher.SetClip(clip < 0
                                ? std::nullopt
                                : std::optional<engine::Rect>(list.Clips()[static_cast<std::size_t>(clip)]));
        }
        // Tags the texts caught during this Draw with the item's index, which later leads back to
        // the label, its tint and its place in the drawing order.
        catcher.SetItem(i);
        engine::DrawContext context{catcher, world.GetServices().atlases, item.world, item.tint};
        item.widget->Draw(context);
    }
    if (clip >= 0) catcher.SetClip(std::nullopt);
    catcher.EndFrame();
    const engine::CanvasPicture hidden = backend.Picture(Drawer::Painter);
    // And as it was, for the next picture.
    if (engine::RenderSystem* renderer = world.GetServices().renderer) renderer->Render(world);

    std::map<engine::Label*, Findings> findings;
    // The map sorts by address, which can differ between runs. This list keeps the order of
    // drawing, so the faults come out in a stable order.
    std::vector<engine::Label*> order;
    for (const TextCatcher::Text& text : catcher.Texts()) {
        const engine::DrawItem& item = list.Items()[text.item];
        auto* label = dynamic_cast<engine::Label*>(item.widget);
        // Text drawn by other kinds of widgets is not held to the floors.
        if (!label) continue;
        const engine::TextCommand& c = text.command;
        const engine::Vec2 measured = backend.MeasureText(text.utf8, c.fontSize);
        // The measured width is unscaled, so the scale is applied here. A font size of 40 at scale
        // 0.5 is 20 high, and with its top at y 100 the box spans 80 to 100.
        const float height = static_cast<float>(c.fontSize) * c.scale.y;
        const engine::Rect box{c.topLeft.x, c.topLeft.y - height, measured.x * c.scale.x, height};
        if (catcher.CoveredLater(text, box)) continue;
        const PixelBox pixels = BoxOf(box, text.clip, drawn);
        if (pixels.Empty() || !AnyPixelShows(drawn, hidden, pixels)) continue;

        auto [at, fresh] = findings.try_emplace(label);
        if (fresh) order.push_back(label);
        Findings& f = at->second;
        // The smaller axis counts: size 40 scaled by 1 and 0.5 is taken as 20.
        f.smallest = std::min(f.smallest, static_cast<float>(c.fontSize) * std::min(c.scale.x, c.scale.y));

        const Rgb behind = Behind(hidden, pixels);
        std::vector<engine::Color> colours{c.color};
        // The blink and the tween are compared only for a run in the label's own colour; a run
        // coloured by markup is judged as drawn.
        if (Near(c.color, label->color * item.tint)) {
            for (const engine::Color phase : OtherPhases(*label)) colours.push_back(phase * item.tint);
        }
        for (const engine::Color colour : colours) {
            const Rgb ink = Over(colour, behind);
            const double contrast = Contrast(ink, behind);
            // The explanation is stored together with the lowest contrast, so the message names
            // the pair of colours that caused it.
            if (contrast < f.contrast) {
                f.contrast = contrast;
                f.contrastWhy = fmt::format("{} on {}", Hex(ink), Hex(behind));
            }
        }
    }

    std::vector<LabelFault> faults;
    for (engine::Label* label : order) {
        const Findings& f = findings[label];
        const std::string text = Shown(*label);
        // The slack absorbs float rounding: 31.995 passes, 31.9 is reported. One label can yield
        // up to three faults, one for each floor.
        if (f.smallest < kSmallestText - 0.01f)
            faults.push_back(
                {text, fmt::format("drawn at {:.4g} units, below {}", f.smallest, kSmallestText)});
        if (f.contrast < kLeastContrast)
            faults.push_back({text, fmt::format("contrast {:.2f}:1 ({}), below {}:1", f.contrast,
                                                f.contrastWhy, kLeastContrast)});
        if (auto lone = LoneLastWord(*label)) faults.push_back({text, *lone});
    }
    return faults;
}

}  // namespace bunstack::test
