/*
 * Declares painters for top buns, bottom buns and bread tiles by index.
 */
#pragma once

#include "stack_picture.hpp"

namespace bunstack::artgen {

StackPicture PaintTopBun(int index);
StackPicture PaintBottomBun(int index);
Image PaintBreadTile(int index);

}  // namespace bunstack::artgen
