#pragma once

// Frame orders of the sixteen characters: for every character and animation
// status, which picture ("character_{id}_{picture}") to show on each 1/60 s tick.
// Header-only and dependency-free so build tools can include it as well.

#include <array>
#include <cstdint>
#include <span>

namespace bunstack::character_frames {

inline constexpr int CHARACTER_COUNT = 16;
inline constexpr int STATUS_COUNT = 3;  // idle, win, lose
inline constexpr int LOOP_TICKS = 111;
// Picture numbers stay below this bound (the highest in use is 12).
inline constexpr int PICTURE_LIMIT = 16;

// One run of a table: `picture` shown for `ticks` ticks in a row.
struct FrameRun {
    std::uint8_t picture;
    std::uint8_t ticks;
};

// The longest cell has eleven runs.
inline constexpr int MAX_RUNS = 11;

struct RunList {
    std::array<FrameRun, MAX_RUNS> runs{};
    int count = 0;

    constexpr std::span<const FrameRun> Runs() const {
        return std::span<const FrameRun>(runs.data(), static_cast<std::size_t>(count));
    }
};

// Runs of each cell, [character][status], exactly as the animators keyed them.
// clang-format off
inline constexpr std::array<std::array<RunList, STATUS_COUNT>, CHARACTER_COUNT> RUNS{{
    // 0
    {{{{{{0, 17}, {1, 2}, {2, 18}, {1, 2}, {0, 72}}}, 5},
      {{{{0, 17}, {4, 4}, {5, 7}, {4, 27}, {0, 56}}}, 5},
      {{{{0, 24}, {6, 25}, {7, 61}, {0, 1}}}, 4}}},
    // 1
    {{{{{{0, 10}, {1, 5}, {2, 16}, {1, 5}, {0, 75}}}, 5},
      {{{{3, 12}, {5, 2}, {4, 25}, {5, 5}, {3, 67}}}, 5},
      {{{{0, 12}, {1, 3}, {6, 8}, {8, 9}, {7, 8}, {8, 28}, {6, 3}, {0, 40}}}, 8}}},
    // 2
    {{{{{{0, 20}, {1, 2}, {2, 17}, {1, 2}, {0, 70}}}, 5},
      {{{{0, 13}, {3, 6}, {4, 6}, {3, 9}, {5, 11}, {6, 9}, {7, 7}, {8, 8}, {9, 6}, {10, 7}, {0, 29}}}, 11},
      {{{{0, 16}, {11, 3}, {12, 32}, {0, 60}}}, 4}}},
    // 3
    {{{{{{0, 14}, {1, 4}, {2, 14}, {0, 79}}}, 4},
      {{{{0, 12}, {3, 10}, {4, 13}, {5, 8}, {6, 6}, {7, 36}, {0, 26}}}, 7},
      {{{{0, 15}, {8, 15}, {9, 3}, {10, 42}, {0, 36}}}, 5}}},
    // 4
    {{{{{{0, 17}, {1, 3}, {2, 15}, {0, 76}}}, 4},
      {{{{0, 4}, {3, 23}, {5, 13}, {6, 9}, {5, 44}, {0, 18}}}, 6},
      {{{{0, 17}, {7, 34}, {8, 22}, {0, 38}}}, 4}}},
    // 5
    {{{{{{0, 19}, {1, 2}, {2, 8}, {0, 82}}}, 4},
      {{{{0, 2}, {3, 13}, {4, 3}, {5, 3}, {6, 10}, {7, 7}, {8, 40}, {0, 33}}}, 8},
      {{{{0, 15}, {9, 13}, {10, 62}, {0, 21}}}, 4}}},
    // 6
    {{{{{{0, 17}, {1, 6}, {2, 13}, {0, 75}}}, 4},
      {{{{0, 13}, {4, 10}, {5, 30}, {0, 58}}}, 4},
      {{{{0, 3}, {6, 48}, {0, 14}, {3, 20}, {0, 26}}}, 5}}},
    // 7
    {{{{{{0, 7}, {1, 2}, {2, 19}, {0, 83}}}, 4},
      {{{{0, 4}, {3, 2}, {4, 34}, {5, 10}, {6, 9}, {5, 11}, {6, 21}, {0, 20}}}, 8},
      {{{{0, 10}, {7, 7}, {8, 5}, {7, 5}, {8, 45}, {0, 39}}}, 6}}},
    // 8
    {{{{{{0, 17}, {1, 3}, {2, 11}, {0, 80}}}, 4},
      {{{{0, 7}, {4, 36}, {3, 31}, {0, 37}}}, 4},
      {{{{0, 13}, {5, 7}, {6, 12}, {5, 8}, {6, 30}, {0, 41}}}, 6}}},
    // 9
    {{{{{{0, 12}, {1, 3}, {2, 13}, {1, 2}, {0, 81}}}, 5},
      {{{{0, 11}, {3, 4}, {4, 4}, {5, 5}, {6, 5}, {7, 5}, {8, 34}, {0, 43}}}, 8},
      {{{{0, 11}, {9, 2}, {10, 61}, {0, 37}}}, 4}}},
    // 10
    {{{{{{0, 13}, {1, 2}, {2, 17}, {1, 2}, {0, 77}}}, 5},
      {{{{0, 17}, {5, 10}, {6, 6}, {7, 13}, {0, 16}, {3, 2}, {4, 11}, {3, 2}, {0, 34}}}, 9},
      {{{{0, 15}, {8, 2}, {9, 9}, {10, 46}, {0, 39}}}, 5}}},
    // 11
    {{{{{{0, 16}, {1, 3}, {2, 22}, {1, 2}, {0, 68}}}, 5},
      {{{{0, 13}, {5, 23}, {0, 14}, {3, 2}, {4, 14}, {0, 45}}}, 6},
      {{{{0, 29}, {7, 3}, {8, 3}, {9, 12}, {10, 25}, {0, 39}}}, 6}}},
    // 12
    {{{{{{0, 19}, {1, 4}, {2, 10}, {0, 78}}}, 4},
      {{{{0, 17}, {5, 4}, {6, 4}, {7, 2}, {8, 2}, {9, 26}, {0, 56}}}, 7},
      {{{{0, 5}, {10, 2}, {11, 33}, {10, 2}, {0, 69}}}, 5}}},
    // 13
    {{{{{{0, 11}, {1, 3}, {2, 16}, {0, 81}}}, 4},
      {{{{0, 5}, {5, 35}, {0, 16}, {3, 2}, {4, 38}, {0, 15}}}, 6},
      {{{{0, 9}, {6, 10}, {7, 10}, {6, 11}, {7, 13}, {0, 58}}}, 6}}},
    // 14
    {{{{{{0, 9}, {1, 5}, {2, 9}, {0, 88}}}, 4},
      {{{{0, 14}, {3, 6}, {4, 9}, {5, 8}, {6, 3}, {7, 7}, {8, 6}, {9, 6}, {10, 25}, {0, 27}}}, 10},
      {{{{0, 8}, {11, 37}, {0, 66}}}, 3}}},
    // 15
    {{{{{{0, 13}, {1, 4}, {2, 14}, {0, 80}}}, 4},
      {{{{0, 12}, {5, 40}, {0, 11}, {4, 19}, {0, 29}}}, 5},
      {{{{0, 23}, {6, 14}, {7, 10}, {6, 7}, {7, 33}, {0, 24}}}, 6}}},
}};
// clang-format on

using FrameOrder = std::array<std::uint8_t, LOOP_TICKS>;

// Expands one cell into its per-tick picture numbers. A cell whose runs do not
// add up to LOOP_TICKS fails to compile (the throw is not a constant expression).
constexpr FrameOrder Expand(const RunList& list) {
    FrameOrder order{};
    int tick = 0;
    for (const FrameRun& run : list.Runs()) {
        for (int t = 0; t < run.ticks; ++t) {
            if (tick >= LOOP_TICKS) {
                throw "frame runs exceed the loop length";
            }
            order[static_cast<std::size_t>(tick++)] = run.picture;
        }
    }
    if (tick != LOOP_TICKS) {
        throw "frame runs fall short of the loop length";
    }
    return order;
}

constexpr std::array<std::array<FrameOrder, STATUS_COUNT>, CHARACTER_COUNT> ExpandAll() {
    std::array<std::array<FrameOrder, STATUS_COUNT>, CHARACTER_COUNT> all{};
    for (std::size_t c = 0; c < all.size(); ++c) {
        for (std::size_t s = 0; s < all[c].size(); ++s) {
            all[c][s] = Expand(RUNS[c][s]);
        }
    }
    return all;
}

// ORDERS[character][status][tick] = picture number.
inline constexpr auto ORDERS = ExpandAll();

// The frame order of one character and status (status 0 idle, 1 win, 2 lose).
constexpr std::span<const std::uint8_t, LOOP_TICKS> Order(int character, int status) {
    return ORDERS[static_cast<std::size_t>(character)][static_cast<std::size_t>(status)];
}

// Every picture number a character uses, ascending and without repeats.
struct PictureList {
    std::array<std::uint8_t, PICTURE_LIMIT> numbers{};
    int count = 0;

    constexpr std::span<const std::uint8_t> Numbers() const {
        return std::span<const std::uint8_t>(numbers.data(), static_cast<std::size_t>(count));
    }
};

constexpr PictureList CollectPictures(int character) {
    std::array<bool, PICTURE_LIMIT> used{};
    for (const RunList& list : RUNS[static_cast<std::size_t>(character)]) {
        for (const FrameRun& run : list.Runs()) {
            if (run.picture >= PICTURE_LIMIT) {
                throw "picture number beyond PICTURE_LIMIT";
            }
            used[run.picture] = true;
        }
    }
    PictureList list{};
    for (int p = 0; p < PICTURE_LIMIT; ++p) {
        if (used[static_cast<std::size_t>(p)]) {
            list.numbers[static_cast<std::size_t>(list.count++)] = static_cast<std::uint8_t>(p);
        }
    }
    return list;
}

constexpr std::array<PictureList, CHARACTER_COUNT> CollectAllPictures() {
    std::array<PictureList, CHARACTER_COUNT> all{};
    for (int c = 0; c < CHARACTER_COUNT; ++c) all[static_cast<std::size_t>(c)] = CollectPictures(c);
    return all;
}

inline constexpr auto PICTURES = CollectAllPictures();

// The lists live in static storage, so PicturesOf(c).Numbers() stays valid
// wherever it is used.
constexpr const PictureList& PicturesOf(int character) {
    return PICTURES[static_cast<std::size_t>(character)];
}

}  // namespace bunstack::character_frames
