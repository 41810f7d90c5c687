#pragma once

#include "stack_picture.hpp"

namespace bunstack::artgen {

inline constexpr int kSauceCount = 12;

StackPicture PaintSauceStack(int index);
Image PaintSauceTile(int index);

}  // namespace bunstack::artgen
