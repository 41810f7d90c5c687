/*
 * Works out a character's pose from where a picture first turns up in that character's frame
 * tables, not from anything drawn in it. PoseOfPicture searches idle, then win, then lose, and the
 * first match decides. For each table PoseSequence lists the distinct pictures, IndexIn finds the
 * position, and that position together with the list's length selects the move. Nothing is cached,
 * so every call rebuilds the lists it needs.
 */
#include "character_pose.hpp"

#include "characters/character_frame_tables.hpp"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace bunstack::artgen {

namespace {

namespace frames = bunstack::character_frames;

// These are the second index into RUNS, so their values must follow the order of the tables there.
constexpr int kIdle = 0;
constexpr int kWin = 1;
constexpr int kLose = 2;

// The pictures a table shows besides its resting picture, in order of first appearance.
std::vector<int> PoseSequence(int character, int status) {
    const auto runs =
        frames::RUNS[static_cast<std::size_t>(character)][static_cast<std::size_t>(status)].Runs();
    std::vector<int> sequence;
    // The first run defines the resting picture, so a table needs at least one run.
    const int resting = runs.front().picture;
    for (const frames::FrameRun& run : runs) {
        const int picture = run.picture;
        // Picture 0 is dropped even when the table rests on another one, because PoseOfPicture
        // answers it before any search. Runs showing 3, 4, 0, 5, 4 give {4, 5}.
        if (picture == resting || picture == 0) {
            continue;
        }
        bool seen = false;
        for (int p : sequence) {
            seen = seen || p == picture;
        }
        if (!seen) {
            sequence.push_back(picture);
        }
    }
    return sequence;
}

int IndexIn(const std::vector<int>& sequence, int picture) {
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        if (sequence[i] == picture) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Only the last step shuts the eyes: three steps give Half, Half, Closed.
Pose Blink(int step, int steps) {
    Pose pose;
    pose.eyes = step == steps - 1 ? Eyes::Closed : Eyes::Half;
    if (steps == 1) {
        pose.eyes = Eyes::Closed;
    }
    return pose;
}

// Cheer moves: a crouch to gather, the jump, arms-up cheering, waving side to side.
Pose WinMove(int move) {
    Pose pose;
    pose.eyes = Eyes::Happy;
    pose.mouth = Mouth::Grin;
    // Wraps around, so a table with more than six pictures repeats moves; move 7 is the jump
    // again.
    switch (move % 6) {
        case 0:  // crouch
            pose.squash = 1;
            pose.arms = Arms::Out;
            pose.mouth = Mouth::Smile;
            break;
        case 1:  // jump
            pose.lift = 3;
            pose.squash = -1;
            pose.arms = Arms::Up;
            pose.sparkles = true;
            break;
        case 2:  // land, cheering
            pose.arms = Arms::Up;
            pose.eyes = Eyes::Wide;
            pose.sparkles = true;
            break;
        case 3:  // wave left
            pose.lean = -1;
            pose.arms = Arms::Wave;
            break;
        case 4:  // wave right
            pose.lean = 1;
            pose.arms = Arms::Wave;
            pose.lift = 1;
            break;
        default:  // little hop
            pose.lift = 2;
            pose.arms = Arms::Up;
            pose.sparkles = true;
            break;
    }
    return pose;
}

// Short tables skip the crouch, which says little by itself: one picture gets the landing cheer,
// two get the cheer and then the jump. From three on, the moves run in order from the crouch.
Pose WinPoseFor(int step, int steps) {
    if (steps == 1) {
        return WinMove(2);
    }
    if (steps == 2) {
        return WinMove(step == 0 ? 2 : 1);
    }
    return WinMove(step);
}

// Sad moves: a slump, a gloomy sigh, tears, a wail.
Pose LoseMove(int move) {
    Pose pose;
    // Squash and drooping arms are shared by all sad moves; the wail replaces only the arms.
    pose.squash = 1;
    pose.arms = Arms::Droop;
    switch (move % 4) {
        case 0:
            pose.eyes = Eyes::Sad;
            pose.mouth = Mouth::Frown;
            pose.sweat = true;
            break;
        case 1:
            pose.eyes = Eyes::Sad;
            pose.mouth = Mouth::Wobble;
            pose.gloom = true;
            pose.lean = 1;
            break;
        case 2:
            pose.eyes = Eyes::Teary;
            pose.mouth = Mouth::Wobble;
            pose.tears = true;
            break;
        default:
            pose.eyes = Eyes::Teary;
            pose.mouth = Mouth::Wail;
            pose.tears = true;
            pose.arms = Arms::Face;
            break;
    }
    return pose;
}

// A single picture goes straight to tears, and two show the slump and then tears. The wail needs
// at least four pictures, and a fifth starts over with the slump.
Pose LosePoseFor(int step, int steps) {
    if (steps == 1) {
        return LoseMove(2);
    }
    if (steps == 2) {
        return LoseMove(step == 0 ? 0 : 2);
    }
    if (steps == 3) {
        return LoseMove(std::array{0, 1, 2}[static_cast<std::size_t>(step)]);
    }
    return LoseMove(step);
}

}  // namespace

Pose PoseOfPicture(int character, int picture) {
    // Checked before any table is indexed with the id.
    if (character < 0 || character >= frames::CHARACTER_COUNT) {
        throw std::out_of_range("character id " + std::to_string(character));
    }
    if (picture == 0) {
        return Pose{};
    }
    // A picture is posed by the first table that shows it, idle before win before lose.
    const std::vector<int> idle = PoseSequence(character, kIdle);
    if (const int step = IndexIn(idle, picture); step >= 0) {
        return Blink(step, static_cast<int>(idle.size()));
    }
    // PoseSequence leaves out the resting picture, so a win table's own one has to be matched
    // here. Coming after the idle search, this keeps the blink for a picture both tables share.
    const auto& winRuns = frames::RUNS[static_cast<std::size_t>(character)][kWin].Runs();
    if (winRuns.front().picture == picture) {
        // A win table that rests on its own picture: a contented smile.
        Pose pose;
        pose.eyes = Eyes::Happy;
        pose.mouth = Mouth::Grin;
        return pose;
    }
    const std::vector<int> win = PoseSequence(character, kWin);
    if (const int step = IndexIn(win, picture); step >= 0) {
        return WinPoseFor(step, static_cast<int>(win.size()));
    }
    const std::vector<int> lose = PoseSequence(character, kLose);
    if (const int step = IndexIn(lose, picture); step >= 0) {
        return LosePoseFor(step, static_cast<int>(lose.size()));
    }
    throw std::invalid_argument("character " + std::to_string(character) + " never shows picture " +
                                std::to_string(picture));
}

}  // namespace bunstack::artgen
