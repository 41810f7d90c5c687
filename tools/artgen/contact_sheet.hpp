#pragma once

#include "atlas.hpp"

namespace bunstack::artgen {

// A review picture of an atlas: every sprite enlarged (nearest) on a checker
// backing, in the order it was added, with its name printed under it.
Image BuildContactSheet(const Atlas& atlas, int scale, int maxWidth = 1400);

}  // namespace bunstack::artgen
