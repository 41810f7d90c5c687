#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Each of the game's enums is written once, as a list of (name, value, ...)
// entries that the enum, its count, its values in order and its names all
// come from:
//
//   #define BUNSTACK_PLAY_MODES(X) X(Main, 0) X(Play, 1) ...
//   enum class PlayMode : std::int32_t { BUNSTACK_PLAY_MODES(BUNSTACK_ENUM_VALUE) };
//   BUNSTACK_ENUM_TABLE(PlayMode, BUNSTACK_PLAY_MODES)
//
// Entries may carry more columns after the value for lists of their own (the
// scenes do); the enum and its names read only the first two.

#define BUNSTACK_ENUM_VALUE(name, value, ...) name = value,
#define BUNSTACK_ENUM_ENTRY(name, value, ...) ::bunstack::EnumEntry<Enum>{Enum::name, #name},
#define BUNSTACK_ENUM_TABLE(Type, LIST)                                 \
    template <>                                                         \
    struct EnumTable<Type> {                                            \
        using Enum = Type;                                              \
        static constexpr std::array entries{LIST(BUNSTACK_ENUM_ENTRY)}; \
    };

namespace bunstack {

template <typename E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// Specialised for each enum by BUNSTACK_ENUM_TABLE.
template <typename E>
struct EnumTable;

template <typename E>
inline constexpr int EnumCount = static_cast<int>(EnumTable<E>::entries.size());

// Every value in the order of its list.
template <typename E>
constexpr std::array<E, EnumTable<E>::entries.size()> EnumValues() {
    std::array<E, EnumTable<E>::entries.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = EnumTable<E>::entries[i].value;
    return values;
}

// True when the list runs 0, 1, 2, ... in order, so the values index arrays.
template <typename E>
constexpr bool EnumIndexesFromZero() {
    for (std::size_t i = 0; i < EnumTable<E>::entries.size(); ++i) {
        if (static_cast<std::size_t>(EnumTable<E>::entries[i].value) != i) return false;
    }
    return true;
}

// The value's name as it is written in the list; `unknown` for a value that
// is not in it (one read from outside, say).
template <typename E>
constexpr std::string_view EnumName(E value, std::string_view unknown = "Unknown") {
    for (const EnumEntry<E>& entry : EnumTable<E>::entries) {
        if (entry.value == value) return entry.name;
    }
    return unknown;
}

}  // namespace bunstack
