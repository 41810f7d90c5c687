#pragma once

#include "stack_picture.hpp"

namespace bunstack::artgen {

inline constexpr int kBunCount = 12;

StackPicture PaintTopBun(int index);
StackPicture PaintBottomBun(int index);
Image PaintBreadTile(int index);

}  // namespace bunstack::artgen
