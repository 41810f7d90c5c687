#pragma once

#include "stack_picture.hpp"

namespace bunstack::artgen {

inline constexpr int kCheeseCount = 12;

StackPicture PaintCheeseStack(int index);
Image PaintCheeseTile(int index);

}  // namespace bunstack::artgen
