// artgen: paints every picture of the game and writes one PNG atlas, its JSON
// index and a contact sheet per atlas into the folder given on the command line.

#include "atlas.hpp"
#include "character_atlases.hpp"
#include "contact_sheet.hpp"
#include "ingredient_atlases.hpp"
#include "png_file.hpp"
#include "ui_atlas.hpp"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using bunstack::artgen::Atlas;

// An atlas waiting to be written, with the enlargement for its contact sheet.
struct Job {
    Atlas atlas;
    int sheetScale;
};

// Pack comes first because the index needs the packed picture's size. The atlas name gives three
// files: "stack" becomes stack.png, stack.json and stack_sheet.png.
void WriteAtlas(Job& job, const std::filesystem::path& folder) {
    const bunstack::artgen::Image picture = job.atlas.Pack();
    const std::string name = job.atlas.Name();
    bunstack::artgen::WritePng((folder / (name + ".png")).string(), picture);
    const std::filesystem::path indexPath = folder / (name + ".json");
    // Binary mode keeps the line ends as they are on every platform.
    std::ofstream index(indexPath, std::ios::binary);
    index << job.atlas.IndexJson(picture.Width(), picture.Height());
    // A failed open also leaves the stream in a failed state, so this test catches it too.
    if (!index) {
        throw std::runtime_error("cannot write " + indexPath.string());
    }
    bunstack::artgen::WritePng((folder / (name + "_sheet.png")).string(),
                               bunstack::artgen::BuildContactSheet(job.atlas, job.sheetScale));
}

}  // namespace

// Returns 2 for a wrong argument count, 1 for a std::exception and 0 on success.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: artgen <output folder>\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        // Every atlas is painted before the first one is written, so an exception while painting
        // leaves the folder without new files.
        std::vector<Job> jobs;
        jobs.push_back({bunstack::artgen::BuildStackAtlas(), 6});
        jobs.push_back({bunstack::artgen::BuildTileAtlas(), 6});
        for (Atlas& atlas : bunstack::artgen::BuildCharacterAtlases()) {
            jobs.push_back({std::move(atlas), 4});
        }
        jobs.push_back({bunstack::artgen::BuildUiAtlas(), 3});
        for (Job& job : jobs) {
            WriteAtlas(job, folder);
        }
    } catch (const std::exception& e) {
        std::cerr << "artgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
