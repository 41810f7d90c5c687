/*
 * Checks that masked integers and strings give back their exact value while their own bytes do not
 * show it. The tests write through the public types, then copy an object's raw memory with BytesOf
 * and search it for the plain value. Copies must stay independent of the object they came from.
 */
#include "platform/masking/masked_int.hpp"
#include "platform/masking/masked_string.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// The object's bytes as memory holds them.
template <typename T>
std::string BytesOf(const T& object) {
    // Any object may be read through a char pointer, so this works without access to private
    // members.
    const auto* bytes = reinterpret_cast<const char*>(&object);
    return std::string(bytes, bytes + sizeof(T));
}

// The plain value must not appear among the object's bytes.
template <typename T>
bool BytesContain(const T& object, const void* needle, std::size_t size) {
    return BytesOf(object).find(std::string_view(static_cast<const char*>(needle), size)) !=
           std::string::npos;
}

TEST(MaskedInt, KeepsItsValueThroughCopiesAndAssignments) {
    for (int value : {0, 1, -1, 200, INT_MAX, INT_MIN}) {
        platform::MaskedInt masked(value);
        EXPECT_EQ(masked.Get(), value);
        platform::MaskedInt copy = masked;
        platform::MaskedInt assigned;
        assigned = masked;
        // Changing the source after copying shows that neither the copy nor the assigned object
        // depends on its later mask or value.
        masked = 17;
        EXPECT_EQ(static_cast<int>(copy), value);
        EXPECT_EQ(assigned.Get(), value);
        copy = -5;
        EXPECT_EQ(copy.Get(), -5);
    }
}

TEST(MaskedInt, TheValueIsNotStoredAsItselfAndTheMaskChangesOnWrite) {
    platform::MaskedInt masked(123456789);
    const int plain = 123456789;
    EXPECT_FALSE(BytesContain(masked, &plain, sizeof plain));

    // The masked word of the same value differs after a rewrite.
    const std::string before = BytesOf(masked);
    // Writes the value it already holds, so the bytes can differ only if the write picks a new
    // mask.
    masked = 123456789;
    EXPECT_NE(BytesOf(masked), before);
    EXPECT_EQ(masked.Get(), 123456789);
}

TEST(MaskedString, RoundTripsAnyTextAndHidesIt) {
    // The length of 10 is given because a C string would end at the embedded zero, after "nul".
    const std::string texts[] = {"", "a", "https://example.com/store/page", std::string("nul\0inside", 10),
                                 "\xED\x95\x9C\xEA\xB8\x80"};
    for (const std::string& text : texts) {
        const platform::MaskedString masked(text);
        EXPECT_EQ(masked.Get(), text);
        EXPECT_EQ(static_cast<std::string>(masked), text);
        EXPECT_EQ(masked.Empty(), text.empty());
    }
    // Short enough to sit inside the object itself.
    const platform::MaskedString shortText("secret1");
    // Text on the heap would lie outside the bytes searched here, and the check would pass without
    // showing anything.
    EXPECT_FALSE(BytesContain(shortText, "secret1", 7));

    platform::MaskedString masked("ca-app-pub-3940256099942544");
    const platform::MaskedString copy = masked;
    masked = platform::MaskedString("changed");
    EXPECT_EQ(copy.Get(), "ca-app-pub-3940256099942544");
    EXPECT_FALSE(copy == masked);
    // Equality goes by the text: a default object equals one made from "", and separately made
    // objects match.
    EXPECT_TRUE(platform::MaskedString() == platform::MaskedString(""));
    EXPECT_TRUE(masked == platform::MaskedString("changed"));
}

}  // namespace
