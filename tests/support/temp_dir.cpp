#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bunstack::test {

std::filesystem::path TestTempDir() {
    std::string name = "bunstack";
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
        name += std::string("-") + info->test_suite_name() + "-" + info->name();
    }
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
