// The shipped sounds decode through the same mixer the game plays them with.

#include "content_files.hpp"

#include "engine/backend/sdl/sdl_backend.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ShippedSounds, EveryFileDecodesInTheMixer) {
    engine::SdlOptions options;
    options.headless = true;
    options.fontPath = content_test::AssetsDir() / "fonts" / "glyph_atlas.hex";
    engine::Backend backend = engine::MakeSdlBackend(options);

    for (const char* name : {"BUTTON_CLICK.wav", "BOOM.wav", "MATCH_TILE.wav", "OK.wav", "BGM.wav"}) {
        SCOPED_TRACE(name);
        const auto file = content_test::AssetsDir() / "streaming" / name;
        const engine::ClipId clip = backend.audio->LoadClip(file);
        ASSERT_TRUE(clip);
        EXPECT_GT(backend.audio->ClipSeconds(clip), 0.05f);
    }
    EXPECT_GE(backend.audio->ClipSeconds(backend.audio->LoadClip(content_test::AssetsDir() / "streaming" / "BGM.wav")),
              30.0f);
}

}  // namespace
