#pragma once

#include <string>
#include <vector>

namespace engine {
class SdlRenderBackend;
class World;
}  // namespace engine

namespace bunstack::test {

// Every label a player is meant to read on the frame drawn last, held to the
// floors every screen keeps:
// - size: drawn at 32 canvas units or more (font size times the scale down
//   the tree);
// - contrast: 4.5:1 or more (WCAG relative luminance) between the text's
//   colour as drawn (tint and alpha included, blended over what is behind)
//   and what is behind it: the frame drawn again with every label hidden,
//   the median by luminance of the pixels behind the text's box;
// - wrap: no paragraph of a wrapped label ends on a line holding one short
//   word (no space, under a third of the widest line) when moving the
//   previous line's last word down would still fit the wrap width.
// Markup: each run of one colour ("[RRGGBB]...[-]") is a text of its own,
// held to the floors in its own colour. Blinking and animated colours: a
// label blinking between two colours (FrameColor_Label) or under a running
// colour tween is held to the contrast floor in each colour it shows (both
// of the blink, both ends of the tween), since it must be readable in every
// phase. Alpha fades count as drawn at the moment of the picture.
// Not for reading, so not held: a text under a quad drawn after it over its
// whole box at a quarter opacity or more (a veil, a card, a dimming, such as
// everything behind a modal), one clipped away, one no pixel of which shows.
struct LabelFault {
    std::string text;     // as shown, lines joined by " / "
    std::string problem;  // what is wrong, with the figures
};

// Draws the frame again (without labels, then as it was) to find them.
std::vector<LabelFault> UnreadableLabels(engine::World& world, engine::SdlRenderBackend& backend);

}  // namespace bunstack::test
