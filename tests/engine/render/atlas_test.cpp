/*
 * Loads sprite atlases from small files written for each test and checks the frames, names and
 * errors that come out. Write puts an image and its JSON index side by side in the test's own
 * folder; LoadIndex or Load turns the index into an Atlas, with its texture made by a null
 * backend. Broken indexes share one parameterised test that wants an exception naming both the
 * file and the problem. Generation values are compared only for being different, so no test
 * depends on a particular number.
 */
#include "engine/backend/null/null_render_backend.hpp"
#include "engine/render/atlases.hpp"
#include "engine/render/png_stub.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

class AtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name keeps tests that run side by side out of each other's files. For
        // a parameterised test it holds a slash, as in "ThrowsNamingTheFileAndTheProblem/NotJson",
        // so the path gains a level and create_directories has to make both.
        dir = fs::temp_directory_path() /
              ("bunstack_atlas_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut short may have left an index behind, which Load would pick up.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path Write(const std::string& name, const std::string& json, int w = 64, int h = 32) {
        // The image's size comes from w and h, not from the JSON, so a test can make the two
        // disagree.
        test::WritePngHeader(dir / (name + ".png"), static_cast<std::uint32_t>(w),
                             static_cast<std::uint32_t>(h));
        // The temporary stream closes at the end of this statement, so the index is complete
        // before a loader opens it.
        std::ofstream(dir / (name + ".json")) << json;
        return dir / (name + ".json");
    }

    fs::path dir;
    NullRenderBackend backend;
};

// "dot" leaves out its border so that the default can be checked.
constexpr const char* kUi = R"({"image": "ui.png", "width": 64, "height": 32,
  "sprites": {
    "btn": {"x": 0, "y": 0, "w": 24, "h": 24, "pivot": [0.5, 0.5], "border": [8, 6, 8, 4]},
    "dot": {"x": 40, "y": 8, "w": 8, "h": 8, "pivot": [0.5, 0]}
  }})";

TEST_F(AtlasTest, ReadsFramesWithTheirTextureAndDefaults) {
    Atlases atlases(&backend);
    const Atlas& ui = atlases.LoadIndex(Write("ui", kUi));
    EXPECT_EQ(ui.Name(), "ui");
    EXPECT_EQ(ui.Size(), (PixelSize{64, 32}));
    EXPECT_EQ(backend.TextureSize(ui.Texture()), (PixelSize{64, 32}));

    const SpriteFrame* btn = atlases.FindSprite("ui", "btn");
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(btn->rect, (Rect{0, 0, 24, 24}));
    EXPECT_EQ(btn->border, (Insets{8, 6, 8, 4}));
    EXPECT_EQ(btn->texture, ui.Texture());

    const SpriteFrame* dot = ui.Find("dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->pivot, (Vec2{0.5f, 0.0f}));
    EXPECT_TRUE(dot->border.IsZero());
    EXPECT_EQ(ui.SpriteNames(), (std::vector<std::string>{"btn", "dot"}));
    EXPECT_FALSE(ui.Has("missing"));
    EXPECT_EQ(atlases.FindSprite("nope", "btn"), nullptr);
}

TEST_F(AtlasTest, LoadReadsEveryIndexOfTheFolder) {
    Write("ui", kUi);
    Write("tiles", R"({"image": "tiles.png", "width": 16, "height": 16,
                       "sprites": {"t": {"x": 0, "y": 0, "w": 16, "h": 16}}})",
          16, 16);
    Atlases atlases(&backend);
    const auto before = atlases.Generation();
    atlases.Load(dir);
    // In order of name, although ui was written first; a folder listing by itself promises no
    // order.
    EXPECT_EQ(atlases.Names(), (std::vector<std::string>{"tiles", "ui"}));
    EXPECT_TRUE(atlases.Has("tiles"));
    EXPECT_NE(atlases.Generation(), before);
}

TEST_F(AtlasTest, MissingFolderThrowsWithItsPath) {
    Atlases atlases(&backend);
    try {
        atlases.Load(dir / "none");
        FAIL() << "expected a throw";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find((dir / "none").string()), std::string::npos) << e.what();
    }
}

// One index that must be refused. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct BrokenIndex {
    const char* name;
    const char* json;
    const char* mentions;  // besides the path
};

// Adds a parameter to the AtlasTest fixture, so each case still gets its own folder and backend.
class BrokenAtlasTest : public AtlasTest, public ::testing::WithParamInterface<BrokenIndex> {};

TEST_P(BrokenAtlasTest, ThrowsNamingTheFileAndTheProblem) {
    const fs::path index = Write("bad", GetParam().json);
    Atlases atlases(&backend);
    try {
        atlases.LoadIndex(index);
        FAIL() << "expected a throw";
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        // The dot lets this match bad.json as well as bad.png, since the message may name either.
        EXPECT_NE(what.find("bad."), std::string::npos) << what;
        EXPECT_NE(what.find(GetParam().mentions), std::string::npos) << what;
    }
    // A refused index must leave no half-loaded atlas registered.
    EXPECT_FALSE(atlases.Has("bad"));
}

// Write keeps its default 64 x 32 image here, which is why WrongSize, claiming 128, expects
// "64x32" in the message. SpriteOutside ends at 50 + 24 = 74, past the width of 64. BorderTooWide
// needs 6 + 6 = 12 of a sprite 10 wide. SizeBeyondInt is a valid JSON number that does not fit an
// int.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenAtlasTest,
    ::testing::Values(
        BrokenIndex{"NotJson", "{\"image\": ", "JSON"},
        BrokenIndex{"NoImage", R"({"width": 64, "height": 32, "sprites": {}})", "image"},
        BrokenIndex{"MissingPng", R"({"image": "gone.png", "width": 64, "height": 32, "sprites": {}})",
                    "gone.png"},
        BrokenIndex{"WrongSize", R"({"image": "bad.png", "width": 128, "height": 32, "sprites": {}})",
                    "64x32"},
        BrokenIndex{"NoSprites", R"({"image": "bad.png", "width": 64, "height": 32})", "sprites"},
        BrokenIndex{"SizeBeyondInt", R"({"image": "bad.png", "width": 1e30, "height": 32, "sprites": {}})",
                    "width and height"},
        BrokenIndex{"SpriteOutside",
                    R"({"image": "bad.png", "width": 64, "height": 32,
                        "sprites": {"big": {"x": 50, "y": 0, "w": 24, "h": 24}}})",
                    "big"},
        BrokenIndex{"SpriteWithoutWidth",
                    R"({"image": "bad.png", "width": 64, "height": 32,
                        "sprites": {"s": {"x": 0, "y": 0, "h": 4}}})",
                    "\"w\""},
        BrokenIndex{"BorderTooWide",
                    R"({"image": "bad.png", "width": 64, "height": 32,
                        "sprites": {"s": {"x": 0, "y": 0, "w": 10, "h": 10, "border": [6, 0, 6, 0]}}})",
                    "border"},
        BrokenIndex{"PivotNotPair",
                    R"({"image": "bad.png", "width": 64, "height": 32,
                        "sprites": {"s": {"x": 0, "y": 0, "w": 10, "h": 10, "pivot": [0.5]}}})",
                    "pivot"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AtlasTest, ReplacingAnAtlasChangesTheGeneration) {
    Atlases atlases(&backend);
    atlases.LoadIndex(Write("ui", kUi));
    const auto first = atlases.Generation();
    Atlas code("ui", {8, 8}, backend.WhiteTexture());
    // The frame is given no texture of its own; it must come out of FindSprite with the one its
    // atlas was built with.
    code.Add({"only", {}, {0, 0, 8, 8}, {0.5f, 0.5f}, {}});
    atlases.Add(std::move(code));
    EXPECT_NE(atlases.Generation(), first);
    // The new atlas replaces the old one whole: sprites of the same-named atlas from the file are
    // not merged in.
    EXPECT_EQ(atlases.FindSprite("ui", "btn"), nullptr);
    ASSERT_NE(atlases.FindSprite("ui", "only"), nullptr);
    EXPECT_EQ(atlases.FindSprite("ui", "only")->texture, backend.WhiteTexture());
}

TEST_F(AtlasTest, WithoutABackendOnlyTheImageIsChecked) {
    Atlases atlases;
    const Atlas& ui = atlases.LoadIndex(Write("ui", kUi));
    // With no backend there is nothing to make a texture, so the handle is empty while the sprites
    // are still read.
    EXPECT_FALSE(ui.Texture());
    EXPECT_EQ(ui.SpriteCount(), 2u);
}

}  // namespace
}  // namespace engine
