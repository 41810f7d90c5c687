/*
 * Paints one character picture from a look (who it is) and a pose (what it is doing).
 * PaintCharacter works out the ground row and head centre, layers the body parts back to front,
 * outlines the result, and only then adds shading, the face, mood effects and the ground shadow.
 * The helpers share one canvas through the Painter and overwrite what is there, so the order of
 * calls decides what ends up in front. Rows count downwards, so lifting a figure means subtracting
 * from y.
 */
#include "character_painter.hpp"

#include "painter.hpp"
#include "palette.hpp"
#include "stack_picture.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace bunstack::artgen {

namespace {

// First row of the 32-row area at the bottom of the canvas. Measuring from here keeps the figure
// tied to the bottom edge, and lifted poses can rise into rows above it.
constexpr int kTop = kCharacterHeight - 32;
constexpr Color kVisor = Color::Hex(0x27323E);
constexpr Color kGloom = Color::Hex(0x7C7CC4);

// A rounded limb: discs along the segment.
void Limb(Painter& p, float x0, float y0, float x1, float y1, float r, Color c) {
    // Eight steps give nine discs, both ends included. The thinnest limb drawn here, the inner
    // long ear with radius 0.9, is about 6.7 pixels long, so its discs lie about 0.84 apart and
    // overlap. A much longer or thinner limb would need more steps to avoid gaps.
    const int steps = 8;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        p.Disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, c);
    }
}

// Anchor points for one picture, in canvas pixels. The head centre moves with lean, squash and
// lift, while the ground row moves with lift alone.
struct Frame {
    float hx;  // head centre
    float hy;
    float groundY;
    int lift;
};

// Draws both arms from fixed shoulder columns and varies only where the hands end. The caller
// chooses the shoulder row and when to call: before the head for most poses, but after it for
// Arms::Face, or the head would cover the hands.
void Hands(Painter& p, const Frame& f, const Pose& pose, Color c, float shoulderY) {
    const float lx = 10.5f;
    const float rx = 21.5f;
    // Raised hands follow the head row, so they sink with a squash and rise with a jump.
    const float up = f.hy - 1.0f;
    auto both = [&](float lhx, float lhy, float rhx, float rhy) {
        Limb(p, lx, shoulderY, lhx, lhy, 1.7f, c);
        Limb(p, rx, shoulderY, rhx, rhy, 1.7f, c);
    };
    const float ground = f.groundY;
    switch (pose.arms) {
        case Arms::Down:
            both(8.5f, ground - 4.0f, 23.5f, ground - 4.0f);
            break;
        case Arms::Up:
            both(5.5f, up, 26.5f, up);
            break;
        case Arms::Out:
            both(5.0f, shoulderY - 0.5f, 27.0f, shoulderY - 0.5f);
            break;
        case Arms::Wave:
            // A negative lean raises the left hand; zero or a positive lean raises the right. The
            // other arm hangs as in Arms::Down.
            if (pose.lean < 0) {
                both(5.5f, up, 23.5f, ground - 4.0f);
            } else {
                both(8.5f, ground - 4.0f, 26.5f, up);
            }
            break;
        case Arms::Droop:
            both(10.0f, ground - 2.5f, 22.0f, ground - 2.5f);
            break;
        case Arms::Face:
            // The hands stop 4 pixels either side of column 16, which is the body's middle, so
            // they do not follow a leaning head.
            both(12.0f, f.hy + 2.0f, 20.0f, f.hy + 2.0f);
            break;
    }
}

// Must run before the head is drawn, since the ear bases reach into the head and rely on it to
// hide them. In the loops, s is -1 for the left side and 1 for the right, which mirrors one set of
// offsets about hx.
void EarsAndHorns(Painter& p, const CharacterLook& look, float hx, float hy) {
    const Color inner = look.accent;
    switch (look.ears) {
        case Ears::Round:
            for (float s : {-1.0f, 1.0f}) {
                // With eye patches both discs take the accent colour, so the ear comes out solid;
                // otherwise the small inner disc shows the belly colour.
                p.Disc(hx + s * 7.0f, hy - 6.0f, 3.2f,
                       look.ears == Ears::Round && look.eyePatches ? look.accent : look.fur);
                p.Disc(hx + s * 7.0f, hy - 6.0f, 1.5f, look.eyePatches ? look.accent : look.belly);
            }
            break;
        case Ears::BigRound:
            for (float s : {-1.0f, 1.0f}) {
                p.Disc(hx + s * 8.0f, hy - 6.0f, 4.5f, look.fur);
                p.Disc(hx + s * 8.0f, hy - 6.0f, 2.6f, look.limbs);
            }
            break;
        case Ears::Pointed:
            for (float s : {-1.0f, 1.0f}) {
                p.Polygon(
                    {{hx + s * 9.5f, hy - 2.0f}, {hx + s * 8.0f, hy - 12.0f}, {hx + s * 2.5f, hy - 6.0f}},
                    look.fur);
                // The inner ear is blush pink unless the limb colour is exactly this brown, which
                // the fox has in the look table. Changing that table entry without changing this
                // test would turn the fox's inner ears pink.
                p.Polygon(
                    {{hx + s * 8.0f, hy - 5.0f}, {hx + s * 7.8f, hy - 9.5f}, {hx + s * 5.0f, hy - 6.0f}},
                    look.limbs == Color::Hex(0x5A3424) ? look.limbs : palette::kBlush);
            }
            break;
        case Ears::Long:
            for (float s : {-1.0f, 1.0f}) {
                // The tallest ears: the tip disc reaches hy - 15.8, which is just below kTop when
                // the pose has no lift or squash.
                Limb(p, hx + s * 3.5f, hy - 5.0f, hx + s * 5.5f, hy - 13.5f, 2.3f, look.fur);
                Limb(p, hx + s * 3.7f, hy - 6.0f, hx + s * 5.3f, hy - 12.5f, 0.9f, inner);
            }
            break;
        case Ears::Floppy:
            for (float s : {-1.0f, 1.0f}) {
                // The ellipse spans 6.4 to 11.6 pixels from hx and the head reaches 9.6, so only
                // the outer edge stays visible as a hanging flap.
                p.Ellipse(hx + s * 9.0f, hy - 0.5f, 2.6f, 5.0f, look.limbs);
            }
            break;
        case Ears::Horns:
            for (float s : {-1.0f, 1.0f}) {
                p.Polygon(
                    {{hx + s * 6.5f, hy - 5.0f}, {hx + s * 7.5f, hy - 12.0f}, {hx + s * 3.0f, hy - 6.5f}},
                    inner);
            }
            break;
        case Ears::Antenna:
            for (float s : {-1.0f, 1.0f}) {
                p.Line(static_cast<int>(hx + s * 3.5f), static_cast<int>(hy - 6.0f),
                       static_cast<int>(hx + s * 5.5f), static_cast<int>(hy - 11.0f), look.limbs);
                p.Disc(hx + s * 5.5f + 0.5f, hy - 11.5f, 1.7f, inner);
            }
            break;
        case Ears::Tuft:
            p.Polygon({{hx - 1.0f, hy - 6.0f},
                       {hx - 2.5f, hy - 11.0f},
                       {hx + 0.5f, hy - 7.5f},
                       {hx + 2.0f, hy - 11.5f},
                       {hx + 2.0f, hy - 6.0f}},
                      look.fur);
            break;
        case Ears::EyeBumps:
            for (float s : {-1.0f, 1.0f}) {
                p.Disc(hx + s * 4.0f, hy - 5.5f, 3.6f, look.fur);
            }
            break;
        case Ears::None:
            break;
    }
}

// Runs after the head so the headwear lies on top. The head argument is a picture holding nothing
// but the head ellipse, and serves as a mask for the bandana.
void PaintHeadwear(Painter& p, const CharacterLook& look, float hx, float hy, const Image& head) {
    switch (look.headwear) {
        case Headwear::ChefHat:
            p.Rect(static_cast<int>(hx) - 6, static_cast<int>(hy) - 9, 12, 3, look.accent);
            p.Disc(hx - 3.5f, hy - 11.0f, 3.3f, look.accent);
            p.Disc(hx + 3.5f, hy - 11.0f, 3.3f, look.accent);
            p.Disc(hx, hy - 12.5f, 3.8f, look.accent);
            break;
        case Headwear::Cap: {
            // Crown of the cap on its own layer, cut level with the brow.
            Image cap(kCharacterWidth, kCharacterHeight);
            Painter c(cap);
            c.Ellipse(hx, hy - 4.5f, 8.6f, 5.0f, look.accent);
            // The crown ellipse reaches down to hy + 0.5; clearing eight rows from hy - 4 leaves
            // only its upper part.
            c.Erase(0, static_cast<int>(hy) - 4, kCharacterWidth, 8);
            // The peak covers rows hy - 5 and hy - 4, so it has to be drawn after the erase, which
            // would remove its lower row.
            c.Rect(static_cast<int>(hx) + 3, static_cast<int>(hy) - 5, 9, 2, look.accent.Darker(0.2f));
            c.Dot(static_cast<int>(hx) - 1, static_cast<int>(hy) - 8, palette::kHighlight);
            p.Target().Blit(cap, 0, 0);
            break;
        }
        case Headwear::Bandana: {
            // Two rows are coloured only where the head mask has pixels, so the band follows the
            // head's curve. Testing the main canvas instead would also colour ears that stick out
            // at these rows.
            const int y = static_cast<int>(hy) - 6;
            for (int x = 0; x < kCharacterWidth; ++x) {
                for (int dy = 0; dy < 2; ++dy) {
                    if (!head.At(x, y + dy).IsClear()) {
                        p.Dot(x, y + dy, look.accent);
                    }
                }
            }
            p.Polygon({{hx + 8.0f, hy - 6.0f}, {hx + 12.0f, hy - 8.0f}, {hx + 11.5f, hy - 3.5f}},
                      look.accent);
            break;
        }
        case Headwear::Bow:
            p.Polygon({{hx + 5.0f, hy - 7.0f}, {hx + 1.5f, hy - 9.5f}, {hx + 1.5f, hy - 4.5f}}, look.accent);
            p.Polygon({{hx + 5.0f, hy - 7.0f}, {hx + 8.5f, hy - 9.5f}, {hx + 8.5f, hy - 4.5f}}, look.accent);
            // Drawn last to cover the point where the two triangles meet.
            p.Disc(hx + 5.0f, hy - 7.0f, 1.2f, look.accent.Darker(0.15f));
            break;
        case Headwear::None:
            break;
    }
}

// Here ex is the left column of a two-column eye and ey its middle row. Several moods also use the
// columns ex - 1 and ex + 2, so the space beside the eye must be free. The leftSide flag only
// matters for moods that are mirrored, Sad and Teary.
void Eye(Painter& p, int ex, int ey, Eyes eyes, bool leftSide, Color ink, Color lid) {
    switch (eyes) {
        case Eyes::Open:
            p.Rect(ex, ey - 1, 2, 3, ink);
            // The glint replaces one ink pixel, so it must follow the rectangle.
            p.Dot(ex, ey - 1, palette::kHighlight);
            break;
        case Eyes::Wide:
            p.Rect(ex, ey - 1, 2, 3, ink);
            p.Dot(ex, ey - 1, palette::kHighlight);
            p.Dot(ex + 1, ey + 1, palette::kHighlight);
            break;
        case Eyes::Half:
            p.HLine(ex - 1, ey, 4, lid);
            p.Rect(ex, ey + 1, 2, 1, ink);
            break;
        case Eyes::Closed:
            p.HLine(ex - 1, ey + 1, 4, ink);
            break;
        case Eyes::Happy:
            p.Dot(ex - 1, ey + 1, ink);
            p.HLine(ex, ey, 2, ink);
            p.Dot(ex + 2, ey + 1, ink);
            break;
        case Eyes::Sad:
            p.Rect(ex, ey, 2, 2, ink);
            // The glint sits on the side of the eye nearer the nose.
            p.Dot(leftSide ? ex + 1 : ex, ey, palette::kHighlight);
            // Brows rising towards the middle.
            p.Dot(leftSide ? ex - 1 : ex + 2, ey - 2, ink);
            p.HLine(ex, ey - 3 + (leftSide ? 1 : 0), 1, ink);
            p.Dot(leftSide ? ex + 1 : ex, ey - 3, ink);
            break;
        case Eyes::Teary:
            // Squeezed shut: > <
            if (leftSide) {
                p.Dot(ex - 1, ey - 1, ink);
                p.Dot(ex, ey, ink);
                p.Dot(ex + 1, ey, ink);
                p.Dot(ex - 1, ey + 1, ink);
            } else {
                p.Dot(ex + 2, ey - 1, ink);
                p.Dot(ex + 1, ey, ink);
                p.Dot(ex, ey, ink);
                p.Dot(ex + 2, ey + 1, ink);
            }
            break;
    }
}

// Draws a mouth four columns wide at most, from hx - 2 to hx + 1, so its centre is the edge
// between hx - 1 and hx. The top row is my; Grin and Wail run three rows deep, the others end by
// my + 1.
void MouthAt(Painter& p, int hx, int my, Mouth mouth, Color ink) {
    const Color tongue = Color::Hex(0xF0707A);
    switch (mouth) {
        case Mouth::Smile:
            p.Dot(hx - 2, my, ink);
            p.HLine(hx - 1, my + 1, 2, ink);
            p.Dot(hx + 1, my, ink);
            break;
        case Mouth::Grin:
            p.HLine(hx - 2, my, 4, ink);
            p.HLine(hx - 1, my + 1, 2, tongue);
            p.Dot(hx - 2, my + 1, ink);
            p.Dot(hx + 1, my + 1, ink);
            p.HLine(hx - 1, my + 2, 2, ink);
            break;
        case Mouth::Flat:
            p.HLine(hx - 1, my + 1, 2, ink);
            break;
        case Mouth::Frown:
            p.Dot(hx - 2, my + 1, ink);
            p.HLine(hx - 1, my, 2, ink);
            p.Dot(hx + 1, my + 1, ink);
            break;
        case Mouth::Wobble:
            p.Dot(hx - 2, my + 1, ink);
            p.Dot(hx - 1, my, ink);
            p.Dot(hx, my + 1, ink);
            p.Dot(hx + 1, my, ink);
            break;
        case Mouth::Wail:
            p.Rect(hx - 2, my, 4, 3, ink);
            p.HLine(hx - 1, my + 1, 2, tongue);
            break;
    }
}

// Lays the face down from back to front: mask and patches, eyes, cheeks, snout with mouth, then
// stripes. It expects the outline to be finished, so these small details are not outlined
// themselves.
void Face(Painter& p, const CharacterLook& look, const Pose& pose, int hx, int eyeY, int mouthY) {
    const Color ink = look.body == BodyShape::Robot ? look.accent : palette::kInk;
    const Color lid = look.body == BodyShape::Robot ? kVisor : look.fur.Darker(0.3f);
    // Weighted brightness, with green counting most. The penguin's fur (52, 65, 90) gives (156 +
    // 390 + 90) / 10 = 63, which is under 90 and so gets the mask.
    const int luminance = (look.fur.r * 3 + look.fur.g * 6 + look.fur.b) / 10;
    if (luminance < 90 && look.body == BodyShape::Animal) {
        // Dark faces get a light mask so the eyes read.
        p.Ellipse(static_cast<float>(hx) - 3.5f, static_cast<float>(eyeY) + 1.0f, 3.6f, 3.8f, look.belly);
        p.Ellipse(static_cast<float>(hx) + 3.5f, static_cast<float>(eyeY) + 1.0f, 3.6f, 3.8f, look.belly);
        p.Ellipse(static_cast<float>(hx), static_cast<float>(eyeY) + 3.0f, 5.0f, 2.5f, look.belly);
    }
    if (look.eyePatches) {
        p.Ellipse(static_cast<float>(hx - 4), static_cast<float>(eyeY) + 0.5f, 2.6f, 2.3f, look.accent);
        p.Ellipse(static_cast<float>(hx + 4), static_cast<float>(eyeY) + 0.5f, 2.6f, 2.3f, look.accent);
    }
    // Patches are filled with the accent colour, so eyes on top of them switch from ink to a
    // slightly darkened highlight colour to stay visible.
    const Color eyeInk = look.eyePatches ? palette::kHighlight.Darker(0.05f) : ink;
    if (look.body == BodyShape::Robot) {
        // LED eyes are wider.
        for (int side = 0; side < 2; ++side) {
            // Three-column eyes starting at hx - 6 and hx + 3 leave the same gap of three columns
            // on both sides of the edge at hx.
            const int ex = side == 0 ? hx - 6 : hx + 3;
            switch (pose.eyes) {
                case Eyes::Open:
                case Eyes::Wide:
                    p.Rect(ex, eyeY - 1, 3, 3, ink);
                    p.Dot(ex, eyeY - 1, palette::kHighlight);
                    break;
                case Eyes::Half:
                    p.Rect(ex, eyeY + 1, 3, 1, ink);
                    break;
                // Closed, Happy, Sad and Teary reuse the ordinary two-column shapes, drawn in the
                // LED colour.
                default:
                    Eye(p, ex, eyeY, pose.eyes, side == 0, ink, lid);
                    break;
            }
        }
    } else {
        Eye(p, hx - 5, eyeY, pose.eyes, true, eyeInk, lid);
        Eye(p, hx + 3, eyeY, pose.eyes, false, eyeInk, lid);
    }
    if (look.body != BodyShape::Robot) {
        p.HLine(hx - 7, eyeY + 3, 2, palette::kBlush.WithAlpha(200));
        p.HLine(hx + 5, eyeY + 3, 2, palette::kBlush.WithAlpha(200));
    }
    switch (look.snout) {
        case Snout::Muzzle:
            // The muzzle patch goes first, then the nose, with the mouth one row higher than on a
            // plain face so that it sits on the patch.
            p.Ellipse(static_cast<float>(hx), static_cast<float>(mouthY), 3.5f, 2.4f, look.belly);
            p.HLine(hx - 1, mouthY - 2, 2, palette::kInk);
            MouthAt(p, hx, mouthY - 1, pose.mouth, palette::kInk);
            break;
        case Snout::Beak:
            p.HLine(hx - 2, mouthY - 1, 4, look.limbs);
            p.HLine(hx - 1, mouthY, 2, look.limbs.Darker(0.15f));
            // A beak has only two states: Grin and Wail open it by inking the middle row and
            // adding a lower half, and other moods leave it shut.
            if (pose.mouth == Mouth::Grin || pose.mouth == Mouth::Wail) {
                p.HLine(hx - 1, mouthY, 2, palette::kInk);
                p.HLine(hx - 1, mouthY + 1, 2, look.limbs.Darker(0.15f));
            }
            break;
        case Snout::Pig:
            // The larger, darker ellipse stays visible as a rim of roughly one pixel around the
            // smaller one.
            p.Ellipse(static_cast<float>(hx), static_cast<float>(mouthY) - 1.0f, 3.4f, 2.1f,
                      look.fur.Darker(0.22f));
            p.Ellipse(static_cast<float>(hx), static_cast<float>(mouthY) - 1.0f, 2.5f, 1.3f,
                      look.limbs.Darker(0.05f));
            p.Dot(hx - 2, mouthY - 1, palette::kInk);
            p.Dot(hx + 1, mouthY - 1, palette::kInk);
            // The mouth moves down a row to make room for the snout, whose ellipse ends near
            // mouthY + 1.
            MouthAt(p, hx, mouthY + 1, pose.mouth, palette::kInk);
            break;
        case Snout::None:
            if (look.body == BodyShape::Robot) {
                const Color led = ink;
                // The LED mouth reduces six moods to three shapes: a bar for Grin and Wail, a
                // downturned curve for Frown and Wobble, and an upturned one for Smile and Flat.
                if (pose.mouth == Mouth::Grin || pose.mouth == Mouth::Wail) {
                    p.Rect(hx - 2, mouthY, 4, 2, led);
                } else if (pose.mouth == Mouth::Frown || pose.mouth == Mouth::Wobble) {
                    p.Dot(hx - 2, mouthY + 1, led);
                    p.HLine(hx - 1, mouthY, 2, led);
                    p.Dot(hx + 1, mouthY + 1, led);
                } else {
                    p.Dot(hx - 2, mouthY, led);
                    p.HLine(hx - 1, mouthY + 1, 2, led);
                    p.Dot(hx + 1, mouthY, led);
                }
            } else {
                MouthAt(p, hx, mouthY, pose.mouth, palette::kInk);
            }
            break;
    }
    if (look.stripes) {
        for (int x : {hx - 3, hx, hx + 2}) {
            // The middle stripe shifts one column left, so the stripes stand at hx - 3, hx - 1 and
            // hx + 2.
            p.VLine(x - (x == hx ? 1 : 0), eyeY - 7, 2, look.limbs);
        }
    }
}

// Adds the mood marks that the pose switches on; several may be set together. Tears and sweat are
// painted over the figure, while gloom and sparkles fill only clear pixels and so appear behind
// it.
void Effects(Painter& p, const Pose& pose, int hx, int eyeY) {
    Image& image = p.Target();
    // Checks the canvas as it is now, so pixels set by earlier effects are kept too.
    auto onClear = [&](int x, int y, Color c) {
        if (image.At(x, y).IsClear()) {
            p.Dot(x, y, c);
        }
    };
    if (pose.tears) {
        // Columns hx - 6 and hx + 5 mirror each other about the edge at hx; the discs below form
        // the drops at the ends of the streams.
        for (int y = eyeY + 1; y < eyeY + 5; ++y) {
            p.Dot(hx - 6, y, palette::kTear);
            p.Dot(hx + 5, y, palette::kTear);
        }
        p.Disc(static_cast<float>(hx) - 8.5f, static_cast<float>(eyeY) + 6.5f, 1.2f, palette::kTear);
        p.Disc(static_cast<float>(hx) + 8.5f, static_cast<float>(eyeY) + 6.5f, 1.2f, palette::kTear);
    }
    if (pose.sweat) {
        const int x = hx + 9;
        const int y = eyeY - 6;
        p.Dot(x, y, palette::kTear);
        p.Rect(x - 1, y + 1, 3, 2, palette::kTear);
        p.Dot(x - 1, y + 1, palette::kHighlight);
    }
    if (pose.gloom) {
        // Three columns, 3, 5 and 7, hold three dots each, and every column starts one row lower
        // than the last: kTop + 1, 3, 5, then 2, 4, 6, then 3, 5, 7. The places are fixed on the
        // canvas and ignore lean and lift.
        for (int i = 0; i < 3; ++i) {
            for (int y = kTop + 1 + i; y < kTop + 7 + i; y += 2) {
                onClear(3 + i * 2, y, kGloom);
            }
        }
    }
    if (pose.sparkles) {
        // Sparkles also keep fixed places. Each is a plus of five pixels with a full centre and
        // fainter arms, and loses whichever pixels the figure already covers.
        for (auto [x, y, gold] : {std::tuple{4, kTop + 6, true}, std::tuple{27, kTop + 3, false},
                                  std::tuple{28, kTop + 14, true}}) {
            const Color c = gold ? palette::kCoin : palette::kHighlight;
            onClear(x, y, c);
            onClear(x - 1, y, c.WithAlpha(200));
            onClear(x + 1, y, c.WithAlpha(200));
            onClear(x, y - 1, c.WithAlpha(200));
            onClear(x, y + 1, c.WithAlpha(200));
        }
    }
}

}  // namespace

// Returns a fresh canvas on each call and keeps nothing between calls. Only the head follows the
// lean; body and feet stay centred on column 16, which makes the figure tilt rather than slide.
Image PaintCharacter(const CharacterLook& look, const Pose& pose) {
    Image image(kCharacterWidth, kCharacterHeight);
    Painter p(image);
    // A ghost hovers two rows up even in a standing pose, and this counts towards its shadow as
    // well.
    const int floatLift = look.body == BodyShape::Ghost ? 2 : 0;
    const int lift = pose.lift + floatLift;
    const float ground = static_cast<float>(kCharacterHeight - 1 - lift);  // the feet's lowest row
    const float s = static_cast<float>(pose.squash);
    // Squash lowers the head and lift raises it: squash 2 without lift puts hy at kTop + 18, and
    // lift 3 without squash at kTop + 13.
    Frame f{16.0f + static_cast<float>(pose.lean),
            static_cast<float>(kTop) + 16.0f + s - static_cast<float>(lift), ground, lift};
    int eyeY = static_cast<int>(f.hy);
    int mouthY = eyeY + 4;

    switch (look.body) {
        case BodyShape::Animal: {
            // Squash makes the body wider and flatter while its base stays near the ground. At
            // squash 0 the bottom is ground - 5 + 4.8, at squash 2 it is ground - 4 + 4.0, a shift
            // of only 0.2.
            const float bodyCy = ground - 5.0f + s * 0.5f;
            p.Ellipse(12.5f, ground - 0.5f, 2.6f, 1.6f, look.limbs);
            p.Ellipse(19.5f, ground - 0.5f, 2.6f, 1.6f, look.limbs);
            p.Ellipse(16.0f, bodyCy, 6.6f + s * 0.5f, 4.8f - s * 0.4f, look.fur);
            p.Ellipse(16.0f, bodyCy + 0.8f, 4.2f, 3.2f, look.belly);
            if (pose.arms != Arms::Face) {
                Hands(p, f, pose, look.limbs, bodyCy - 2.5f);
            }
            EarsAndHorns(p, look, f.hx, f.hy);
            p.Ellipse(f.hx, f.hy, 9.6f, 7.4f, look.fur);
            // This mask must use the same ellipse as the head above, or the bandana will not fit
            // its edge.
            Image headOnly(kCharacterWidth, kCharacterHeight);
            Painter(headOnly).Ellipse(f.hx, f.hy, 9.6f, 7.4f, look.fur);
            PaintHeadwear(p, look, f.hx, f.hy, headOnly);
            if (pose.arms == Arms::Face) {
                Hands(p, f, pose, look.limbs, bodyCy - 2.5f);
            }
            break;
        }
        case BodyShape::Robot: {
            const int gy = static_cast<int>(ground);
            p.Rect(10, gy - 1, 4, 2, look.limbs);
            p.Rect(18, gy - 1, 4, 2, look.limbs);
            // The top drops by the squash and the height shrinks by the same amount, so the lower
            // edge stays put above the feet.
            p.RoundRect(10, gy - 9 + pose.squash, 12, 8 - pose.squash, 2, look.fur);
            p.Rect(13, gy - 7 + pose.squash, 6, 4, look.belly);
            if (pose.arms != Arms::Face) {
                Hands(p, f, pose, look.limbs, ground - 7.0f);
            }
            // The robot brings its own single antenna, drawn before the head so the stem's foot is
            // hidden. This branch reads neither look.ears nor look.headwear.
            p.Line(static_cast<int>(f.hx), static_cast<int>(f.hy) - 7, static_cast<int>(f.hx),
                   static_cast<int>(f.hy) - 10, look.limbs);
            p.Disc(f.hx + 0.5f, f.hy - 10.5f, 1.8f, palette::kTomato);
            p.RoundRect(static_cast<int>(f.hx) - 9, static_cast<int>(f.hy) - 7, 18, 14, 3, look.fur);
            p.Rect(static_cast<int>(f.hx) - 12, static_cast<int>(f.hy) - 2, 3, 4, look.limbs);
            p.Rect(static_cast<int>(f.hx) + 9, static_cast<int>(f.hy) - 2, 3, 4, look.limbs);
            if (pose.arms == Arms::Face) {
                Hands(p, f, pose, look.limbs, ground - 7.0f);
            }
            break;
        }
        case BodyShape::Ghost: {
            const float bottom = ground - 1.0f;
            p.Ellipse(f.hx, f.hy, 9.6f, 8.5f, look.fur);
            p.Rect(static_cast<int>(f.hx) - 9, static_cast<int>(f.hy), 18,
                   static_cast<int>(bottom - f.hy) - 1, look.fur);
            // Four discs of radius 2.4 spaced 4.5 apart overlap slightly, giving a scalloped hem
            // without gaps.
            for (int i = 0; i < 4; ++i) {
                p.Disc(f.hx - 6.8f + static_cast<float>(i) * 4.5f, bottom - 1.5f, 2.4f, look.fur);
            }
            // Arms::Face draws no arms on a ghost.
            if (pose.arms != Arms::Face) {
                Hands(p, f, pose, look.fur, f.hy + 5.0f);
            }
            break;
        }
        case BodyShape::Slime: {
            const float rx = 11.5f + s * 1.0f;
            const float ry = 8.5f - s * 1.0f;
            // The ellipse always ends two rows below the ground row, whatever the squash; the
            // erase further down trims that part to give the slime a flat base.
            const float cy = ground - ry + 2.0f;
            p.Ellipse(16.0f, cy, rx, ry, look.fur);
            p.Disc(16.0f + static_cast<float>(pose.lean), cy - ry + 1.0f, 2.6f, look.fur);
            p.Erase(0, static_cast<int>(ground) + 1, kCharacterWidth, 4);
            f.hx = 16.0f + static_cast<float>(pose.lean);
            // A slime has no separate head, so the head centre and face rows move to the middle of
            // the blob. The shading, face and effects below read these values; without the change
            // the face would float 8.5 rows too high at rest.
            f.hy = cy;
            eyeY = static_cast<int>(cy);
            mouthY = eyeY + 4;
            break;
        }
    }
    // The outline belongs after the last body part and before face, effects and shadow, which
    // would otherwise be outlined too.
    p.Outline(palette::kOutline);
    // Soft light and shading after the outline so it stays inside.
    if (look.body == BodyShape::Slime) {
        p.Ellipse(11.0f, f.hy - 3.5f, 2.2f, 1.3f, look.accent.WithAlpha(220));
        p.Ellipse(16.0f, f.hy + 5.0f, 8.0f, 1.5f, look.belly.WithAlpha(120));
    } else if (look.body == BodyShape::Ghost) {
        p.Ellipse(f.hx + 5.5f, f.hy + 4.0f, 2.0f, 4.0f, look.accent.WithAlpha(110));
    } else if (look.body == BodyShape::Robot) {
        // The visor fills rows eyeY - 4 to eyeY + 5. Its last row is also the lowest row of the
        // LED mouth, so moving mouthY means resizing it. It must come before Face, which draws on
        // it.
        p.Rect(static_cast<int>(f.hx) - 7, eyeY - 4, 14, 10, kVisor);
        p.HLine(static_cast<int>(f.hx) - 8, static_cast<int>(f.hy) - 6, 4,
                palette::kHighlight.WithAlpha(180));
        // Both lights add the squash so that they move with the chest panel.
        p.Dot(15, static_cast<int>(ground) - 6 + pose.squash, palette::kTomato);
        p.Dot(17, static_cast<int>(ground) - 6 + pose.squash, palette::kCoin);
    } else {
        p.HLine(static_cast<int>(f.hx) - 6, static_cast<int>(f.hy) - 5, 3, look.fur.Lighter(0.35f));
    }
    Face(p, look, pose, static_cast<int>(f.hx), eyeY, mouthY);
    Effects(p, pose, static_cast<int>(f.hx), eyeY);
    // Ground shadow, smaller while airborne.
    const float shadow = 7.5f - static_cast<float>(lift) * 0.8f;
    for (int y = kCharacterHeight - 2; y < kCharacterHeight; ++y) {
        for (int x = 0; x < kCharacterWidth; ++x) {
            const float nx = (static_cast<float>(x) + 0.5f - 16.0f) / shadow;
            // The ellipse is centred on the line between the last two rows, so their pixel centres
            // are both half a row away and the rows come out equally wide.
            const float ny = (static_cast<float>(y) + 0.5f - static_cast<float>(kCharacterHeight - 1)) / 1.5f;
            // Painting only clear pixels keeps the shadow behind the feet, which is why this step
            // comes last.
            if (nx * nx + ny * ny <= 1.0f && image.At(x, y).IsClear()) {
                image.Set(x, y, palette::kInk.WithAlpha(60));
            }
        }
    }
    return image;
}

}  // namespace bunstack::artgen
