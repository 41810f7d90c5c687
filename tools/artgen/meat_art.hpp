#pragma once

#include "stack_picture.hpp"

namespace bunstack::artgen {

inline constexpr int kMeatCount = 16;

StackPicture PaintMeatStack(int index);
Image PaintMeatTile(int index);

}  // namespace bunstack::artgen
