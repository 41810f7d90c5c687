/*
 * Derives a folder from the process id and the running test's name, and creates or empties it on
 * request.
 */
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

namespace bunstack::test {

std::filesystem::path TestTempDir() {
    // The process id keeps two runs of the same test (two build trees) apart.
    std::string name = "bunstack-" + std::to_string(::getpid());
    // Null outside a running test; the name then carries the process id alone.
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
        name += std::string("-") + info->test_suite_name() + "-" + info->name();
    }
    // Parameterised tests have slashes in their names, which would otherwise nest folders.
    for (char& c : name)
        if (c == '/' || c == ' ') c = '_';
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / name;
    std::filesystem::create_directories(dir);
    return dir;
}

std::filesystem::path FreshTempDir() {
    const std::filesystem::path dir = TestTempDir();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace bunstack::test
