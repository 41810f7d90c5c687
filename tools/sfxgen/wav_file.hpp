#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bunstack::sfxgen {

// Writes 16-bit PCM mono samples as a RIFF/WAVE file. Throws naming the path on failure.
void WriteWav(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace bunstack::sfxgen
