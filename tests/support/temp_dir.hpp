#pragma once

#include <filesystem>

namespace bunstack::test {

// The running test's own folder, named after the test so test processes that
// ctest runs side by side never share one. Created when missing.
std::filesystem::path TestTempDir();

// The same folder, emptied first.
std::filesystem::path FreshTempDir();

}  // namespace bunstack::test
