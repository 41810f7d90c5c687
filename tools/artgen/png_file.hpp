#pragma once

#include "image.hpp"

#include <string>

namespace bunstack::artgen {

// Writes an RGBA PNG with fixed compression settings and no time chunk, so the
// same picture always gives the same bytes. Throws naming the path on failure.
void WritePng(const std::string& path, const Image& image);

}  // namespace bunstack::artgen
