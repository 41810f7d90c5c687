/*
 * Declares painters that take an index and return a StackPicture or an Image.
 */
#pragma once

#include "stack_picture.hpp"

namespace bunstack::artgen {

StackPicture PaintVegetableStack(int index);
Image PaintVegetableTile(int index);

}  // namespace bunstack::artgen
