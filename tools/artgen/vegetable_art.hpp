#pragma once

#include "stack_picture.hpp"

namespace bunstack::artgen {

inline constexpr int kVegetableCount = 16;

StackPicture PaintVegetableStack(int index);
Image PaintVegetableTile(int index);

}  // namespace bunstack::artgen
