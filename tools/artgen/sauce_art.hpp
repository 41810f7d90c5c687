/*
 * Declares the layer and tile painters for sauces, by catalogue index.
 */
#pragma once

#include "stack_picture.hpp"

namespace bunstack::artgen {

StackPicture PaintSauceStack(int index);
Image PaintSauceTile(int index);

}  // namespace bunstack::artgen
