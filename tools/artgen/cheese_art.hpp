/*
 * Draws a cheese, chosen by index, as stack layer or tile.
 */
#pragma once

#include "stack_picture.hpp"

namespace bunstack::artgen {

StackPicture PaintCheeseStack(int index);
Image PaintCheeseTile(int index);

}  // namespace bunstack::artgen
