#pragma once

#include "core/ingredient_catalogue.hpp"
#include "image.hpp"
#include "painter.hpp"
#include "palette.hpp"

#include <utility>

namespace bunstack::artgen {

// A side view of one burger layer plus how many of its rows hang below the
// layer's stacking rows (drips, droops, frills): the pivot sits above them.
struct StackPicture {
    Image image;
    int rowsBelow = 0;
};

// A hanging drop of sauce or melted cheese: four texels wide at `top`, rounding off
// `length` rows further down. Outlined afterwards with the rest of the layer.
struct Drop {
    int x;
    int length;
};

inline void PaintDrop(Painter& p, Drop d, int top, Color c) {
    p.Rect(d.x, top, 4, d.length, c);
    p.HLine(d.x + 1, top + d.length, 2, c);
}

// The band of the rarest ingredients (IngredientGrade).
inline constexpr int kFanciestGrade = INGREDIENT_GRADES - 1;

// A four-point twinkle, the mark of the rarest grade.
inline void Twinkle(Painter& p, int x, int y, Color c = palette::kHighlight) {
    p.Dot(x, y, c);
    p.Dot(x - 1, y, c.WithAlpha(170));
    p.Dot(x + 1, y, c.WithAlpha(170));
    p.Dot(x, y - 1, c.WithAlpha(170));
    p.Dot(x, y + 1, c.WithAlpha(170));
}

// Sparkles around a rare tile picture, in the corners its subject leaves free.
inline void RareSparkles(Image& tile) {
    Painter p(tile);
    const Color gold = palette::kCoin;
    for (auto [x, y] : {std::pair{1, 1}, std::pair{14, 2}, std::pair{14, 13}}) {
        const Color c = x == 14 && y == 2 ? palette::kHighlight : gold;
        for (auto [dx, dy] :
             {std::pair{0, 0}, std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
            if (tile.At(x + dx, y + dy).IsClear()) {
                p.Dot(x + dx, y + dy, dx == 0 && dy == 0 ? c : c.WithAlpha(160));
            }
        }
    }
}

// A 16 x 16 tile picture: the subject's shapes, the ink outline round them, the
// details painted inside it, and sparkles when the ingredient is of the rarest band.
template <typename Body, typename Details>
Image PaintOutlinedTile(bool rarest, Body&& body, Details&& details) {
    Image tile(16, 16);
    Painter p(tile);
    body(p);
    p.Outline(palette::kOutline);
    details(p);
    if (rarest) {
        RareSparkles(tile);
    }
    return tile;
}

}  // namespace bunstack::artgen
