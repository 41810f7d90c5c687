// sfxgen: synthesises the game's sound effects and music loop as WAV files
// into the folder given on the command line.

#include "effects.hpp"
#include "music.hpp"
#include "wav_file.hpp"

#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    using namespace bunstack::sfxgen;
    if (argc != 2) {
        std::cerr << "usage: sfxgen <output folder>\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        // Effect files are named after the game's effect ids.
        WriteWav((folder / "BUTTON_CLICK.wav").string(), ButtonClick().Render(), kEffectRate);
        WriteWav((folder / "BOOM.wav").string(), Boom().Render(), kEffectRate);
        WriteWav((folder / "MATCH_TILE.wav").string(), MatchTile().Render(), kEffectRate);
        WriteWav((folder / "OK.wav").string(), Ok().Render(), kEffectRate);
        WriteWav((folder / "BGM.wav").string(), MusicLoop().Render(), kMusicRate);
    } catch (const std::exception& e) {
        std::cerr << "sfxgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
