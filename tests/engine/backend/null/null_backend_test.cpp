/*
 * Checks the null backend, which measures text, records draw commands and keeps track of voices
 * without drawing or playing anything. The render and audio parts still open real files, so the
 * tests write tiny images and sounds into a temporary directory of their own and compare the sizes
 * and lengths read from them. Voices never end by themselves here; they last until they are
 * stopped, replaced or unloaded. The last test takes all three parts from MakeNullBackend and
 * feeds queued events to an Input.
 */
#include "engine/backend/backend.hpp"
#include "engine/backend/null/null_audio_backend.hpp"
#include "engine/backend/null/null_event_source.hpp"
#include "engine/backend/null/null_render_backend.hpp"
#include "engine/input.hpp"
#include "engine/render/png_stub.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Named after the running test, so tests do not share files. current_test_info() is null outside a
// test, which means a TempDir can only be created inside one.
struct TempDir {
    TempDir() {
        path =
            fs::temp_directory_path() /
            ("bunstack_null_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an earlier run left behind if it ended before its destructor could.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    // Each test declares its TempDir before the backend, so the backend is destroyed first and the
    // files outlive it.
    ~TempDir() { fs::remove_all(path); }
    fs::path path;
};

// One text with its expected width. A half-width cell is half the font size and a full-width cell
// the whole size: "A", one Hangul syllable and "1" at size 16 give 8 + 16 + 8 = 32. The tab in the
// last case adds nothing.
struct Measure {
    const char* text;
    int size;
    float width;
};

class UnifontMeasureTest : public ::testing::TestWithParam<Measure> {};

TEST_P(UnifontMeasureTest, CountsHalfAndFullWidthCells) {
    NullRenderBackend backend;
    const Vec2 size = backend.MeasureText(GetParam().text, GetParam().size);
    EXPECT_FLOAT_EQ(size.x, GetParam().width) << GetParam().text;
    EXPECT_FLOAT_EQ(size.y, static_cast<float>(GetParam().size));
}

INSTANTIATE_TEST_SUITE_P(Cases, UnifontMeasureTest,
                         ::testing::Values(Measure{"", 16, 0}, Measure{"BEST", 16, 32},
                                           Measure{"BEST", 32, 64}, Measure{"BEST", 48, 96},
                                           Measure{"\xED\x95\x9C\xEA\xB8\x80", 16, 32},  // 한글
                                           Measure{"\xE3\x81\x82\xE3\x82\xA2", 16, 32},  // あア
                                           Measure{"\xE6\xBC\xA2", 32, 32},              // 漢
                                           Measure{"\xEF\xBC\xA1", 16, 16},              // fullwidth A
                                           Measure{"\xEF\xBD\xB1", 16, 8},               // halfwidth ｱ
                                           Measure{"A\xED\x95\x9C"
                                                   "1",
                                                   16, 32},
                                           Measure{"a\tb", 16, 16}));

TEST(NullRenderBackendTest, ReadsTheImageSizeAndReusesIdsPerFile) {
    TempDir dir;
    // A header is enough, because the backend takes only the width and height from the file.
    test::WritePngHeader(dir.path / "a.png", 300, 20);
    test::WritePngHeader(dir.path / "b.png", 8, 8);
    NullRenderBackend backend;
    const TextureId a = backend.LoadTexture(dir.path / "a.png");
    const TextureId b = backend.LoadTexture(dir.path / "b.png");
    EXPECT_NE(a, b);
    EXPECT_NE(a, backend.WhiteTexture());
    EXPECT_EQ(backend.LoadTexture(dir.path / "a.png"), a);
    EXPECT_EQ(backend.TextureSize(a), (PixelSize{300, 20}));
    EXPECT_EQ(backend.TextureSize(backend.WhiteTexture()), (PixelSize{1, 1}));
    // An unknown id gives an empty size instead of an error.
    EXPECT_EQ(backend.TextureSize(TextureId{999}), (PixelSize{}));
}

TEST(NullRenderBackendTest, MissingOrForeignImagesThrowWithThePath) {
    TempDir dir;
    // The stream is a temporary, closed at the end of the statement, so the words are on disk
    // before the load. The name ends in .png, but the content decides.
    std::ofstream(dir.path / "text.png") << "not a picture at all, just words";
    NullRenderBackend backend;
    for (const fs::path& file : {dir.path / "none.png", dir.path / "text.png"}) {
        try {
            backend.LoadTexture(file);
            // FAIL returns from the test rather than throwing, so the catch below cannot swallow
            // it.
            FAIL() << "expected a throw for " << file;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        }
    }
}

TEST(NullRenderBackendTest, KeepsTheCommandsOfTheCurrentFrame) {
    NullRenderBackend backend;
    backend.BeginFrame(Color::Hex(0x123456));
    // The clip is state that each later command copies. The quad therefore carries the rectangle,
    // and the text, drawn after the reset, carries none.
    backend.SetClip(Rect{0, 0, 10, 10});
    backend.DrawQuad({});
    backend.SetClip(std::nullopt);
    backend.DrawText({"hi", 16, {1, 2}, {1, 1}, Color{}});
    backend.EndFrame();
    // One quad and one text; setting the clip does not count as a draw.
    EXPECT_EQ(backend.DrawCalls(), 2u);
    ASSERT_EQ(backend.Quads().size(), 1u);
    EXPECT_EQ(backend.Quads()[0].clip, (Rect{0, 0, 10, 10}));
    ASSERT_EQ(backend.Texts().size(), 1u);
    EXPECT_EQ(backend.Texts()[0].utf8, "hi");
    EXPECT_FALSE(backend.Texts()[0].clip);
    EXPECT_EQ(backend.LastClearColor(), Color::Hex(0x123456));

    // The recorded commands stay readable after EndFrame and are dropped only when the next frame
    // begins.
    backend.BeginFrame(Color{});
    EXPECT_EQ(backend.DrawCalls(), 0u);
    EXPECT_TRUE(backend.Quads().empty());
}

// A minimal PCM WAV: 1 s of 8 kHz mono 16-bit is 16000 data bytes.
void WriteWav(const fs::path& file, std::uint32_t dataBytes, std::uint32_t byteRate) {
    std::ofstream out(file, std::ios::binary);
    // WAV numbers are little-endian, so the bytes are written lowest first whatever the host's own
    // order: 16000, or 0x3E80, becomes 80 3E 00 00.
    auto le32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto le16 = [&out](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xFF));
        out.put(static_cast<char>(v >> 8));
    };
    out.write("RIFF", 4);
    // The RIFF size counts everything after itself: 4 bytes for "WAVE", 24 for the format chunk, 8
    // for the data chunk's header, then the samples.
    le32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    le32(16);
    le16(1);
    le16(1);
    // A mono 16-bit sample takes two bytes, so the sample rate is half the byte rate.
    le32(byteRate / 2);
    le32(byteRate);
    le16(2);
    le16(16);
    out.write("data", 4);
    le32(dataBytes);
    out << std::string(dataBytes, '\0');
}

TEST(NullAudioBackendTest, ClipsKnowTheirLengthAndMissingFilesThrow) {
    TempDir dir;
    // 8000 bytes at 16000 bytes per second last half a second.
    WriteWav(dir.path / "click.wav", 8000, 16000);
    std::ofstream(dir.path / "music.mp3") << "ID3";
    NullAudioBackend audio;
    const ClipId click = audio.LoadClip(dir.path / "click.wav");
    EXPECT_FLOAT_EQ(audio.ClipSeconds(click), 0.5f);
    // A file that exists but gives no length still loads and reports 0 seconds; only a missing
    // file throws.
    EXPECT_FLOAT_EQ(audio.ClipSeconds(audio.LoadClip(dir.path / "music.mp3")), 0.0f);
    EXPECT_THROW(audio.LoadClip(dir.path / "none.wav"), std::runtime_error);
    EXPECT_EQ(audio.ClipPath(click), dir.path / "click.wav");
}

TEST(NullAudioBackendTest, VoicesPlayUntilStoppedAndOneShotsGiveWayWhenFull) {
    TempDir dir;
    WriteWav(dir.path / "a.wav", 100, 16000);
    NullAudioBackend audio(2);
    const ClipId clip = audio.LoadClip(dir.path / "a.wav");
    // A loop count of -1 repeats without end and 0 plays once. That difference decides which voice
    // may be taken when all are in use.
    const VoiceId music = audio.Play(clip, 0.5f, -1);
    const VoiceId blip = audio.Play(clip, 1.0f, 0, -0.5f);
    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_TRUE(audio.IsPlaying(blip));

    audio.Pause(music);
    // A paused voice still counts as playing and keeps its place, so it is not free for the next
    // sound.
    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_TRUE(audio.Voice(music)->paused);
    // Volumes above 1 are cut to 1.
    audio.SetVolume(music, 2.0f);
    EXPECT_FLOAT_EQ(audio.Voice(music)->volume, 1.0f);

    const VoiceId next = audio.Play(clip, 1.0f, 0);  // takes the one-shot's voice
    EXPECT_TRUE(next);
    EXPECT_FALSE(audio.IsPlaying(blip));
    EXPECT_TRUE(audio.IsPlaying(music));

    audio.Stop(next);
    EXPECT_FALSE(audio.IsPlaying(next));
    EXPECT_TRUE(audio.Play(clip, 1.0f, -1));
    EXPECT_FALSE(audio.Play(clip, 1.0f, -1));  // two loops hold every voice
    EXPECT_FALSE(audio.Play(ClipId{77}, 1.0f, 0));
    // The music, the blip, its replacement and the second loop make four. The two refused calls
    // are not counted.
    EXPECT_EQ(audio.PlayCount(), 4);
}

TEST(NullAudioBackendTest, OneStreamPlaysAtATimeOnAVoiceOfItsOwn) {
    TempDir dir;
    WriteWav(dir.path / "a.wav", 100, 16000);
    NullAudioBackend audio(1);
    const ClipId first = audio.OpenStream(dir.path / "a.wav");
    const ClipId second = audio.OpenStream(dir.path / "a.wav");
    const ClipId effect = audio.LoadClip(dir.path / "a.wav");
    // Opening the same file twice gives two separate streams, and streams are not counted among
    // the loaded clips.
    EXPECT_EQ(audio.OpenStreams(), 2);
    EXPECT_EQ(audio.LoadedClips(), 1);
    EXPECT_THROW(audio.OpenStream(dir.path / "none.wav"), std::runtime_error);

    const VoiceId music = audio.Play(first, 0.5f, -1, 0.7f);
    EXPECT_FLOAT_EQ(audio.Voice(music)->pan, 0.0f);  // streams play centred
    // The one channel is still free for an effect, and a looping one holds it.
    const VoiceId loop = audio.Play(effect, 1.0f, -1);
    EXPECT_TRUE(loop);
    EXPECT_FALSE(audio.Play(effect, 1.0f, 0));
    EXPECT_TRUE(audio.IsPlaying(music));

    // Starting a stream ends the one that is playing even if that one loops, whereas a looping
    // effect keeps its channel.
    const VoiceId next = audio.Play(second, 1.0f, 0);
    EXPECT_TRUE(next);
    EXPECT_FALSE(audio.IsPlaying(music));
    EXPECT_TRUE(audio.IsPlaying(loop));
    // Unloading a clip also stops the voice playing it. The first stream stays open, which leaves
    // one.
    audio.UnloadClip(second);
    EXPECT_FALSE(audio.IsPlaying(next));
    EXPECT_EQ(audio.OpenStreams(), 1);
}

TEST(NullEventSourceTest, HandsQueuedEventsToInputAndReportsClose) {
    Backend backend = MakeNullBackend();
    // The backend hands out its parts as base classes, so the cast is needed to reach the calls
    // that queue events by hand.
    auto* events = dynamic_cast<NullEventSource*>(backend.events.get());
    ASSERT_NE(events, nullptr);
    ASSERT_NE(dynamic_cast<NullRenderBackend*>(backend.render.get()), nullptr);
    ASSERT_NE(dynamic_cast<NullAudioBackend*>(backend.audio.get()), nullptr);

    Input input;
    // Poll returns true while the program should go on and false once a close has been requested.
    EXPECT_TRUE(events->Poll(input));
    events->QueuePointer({PointerPhase::Down, {3, 4}});
    events->RequestClose();
    EXPECT_FALSE(events->Poll(input));
    events->SetTextInputActive(true);
    EXPECT_TRUE(events->TextInputActive());
}

}  // namespace
}  // namespace engine
