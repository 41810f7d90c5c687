// Feeds arbitrary bytes to the atlas index reader as "<name>.json" beside an
// image file. An index either loads or is refused with a runtime_error; every
// sprite of a loaded one lies inside its image, with a positive size and a
// border that fits.

#include "engine/backend/render_backend.hpp"
#include "engine/render/atlas.hpp"
#include "fuzz_support.hpp"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

const fuzzing::ScratchDir& Scratch() {
    static const fuzzing::ScratchDir dir("atlas");
    return dir;
}

void CheckSprites(const engine::Atlas& atlas) {
    const engine::PixelSize size = atlas.Size();
    fuzzing::Check(size.w > 0 && size.h > 0, "an atlas without a positive size");
    for (const std::string& name : atlas.SpriteNames()) {
        const engine::SpriteFrame* frame = atlas.Find(name);
        fuzzing::Check(frame != nullptr, "a listed sprite is not found");
        const engine::Rect& r = frame->rect;
        fuzzing::Check(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0, "a sprite without a positive rectangle");
        fuzzing::Check(r.x + r.w <= static_cast<float>(size.w) && r.y + r.h <= static_cast<float>(size.h),
                       "a sprite outside its image");
        const engine::Insets& b = frame->border;
        fuzzing::Check(b.left >= 0 && b.right >= 0 && b.bottom >= 0 && b.top >= 0, "a negative border");
        fuzzing::Check(b.left + b.right <= r.w && b.bottom + b.top <= r.h, "a border larger than its sprite");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    fuzzing::SilenceLog();
    // Without a render backend the reader only checks that the image exists.
    std::ofstream(Scratch().Path() / "sheet.png") << "png";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const auto index = Scratch().Path() / "sheet.json";
    {
        std::ofstream out(index, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    }
    try {
        const engine::Atlas atlas = engine::Atlas::Load(index, nullptr);
        fuzzing::Check(atlas.Name() == "sheet", "the atlas is not named after its index");
        CheckSprites(atlas);
    } catch (const std::runtime_error&) {
        // Refused, with a message naming the file: what the game logs.
    }
    return 0;
}
