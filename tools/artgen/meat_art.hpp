/*
 * Declares the side-view and tile painters for one meat, which throw std::out_of_range for an
 * index outside the catalogue.
 */
#pragma once

#include "stack_picture.hpp"

namespace bunstack::artgen {

StackPicture PaintMeatStack(int index);
Image PaintMeatTile(int index);

}  // namespace bunstack::artgen
