/*
 * Gives a test an empty directory and deletes it when the object goes out of scope.
 */
#pragma once

#include <unistd.h>

#include <gtest/gtest.h>
#include <filesystem>
#include <string>

namespace engine::testutil {

// A fresh directory per test, removed afterwards.
class TempDir {
public:
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps parallel runs apart. Two objects in one test share a path, and the
        // second wipes the first.
        path_ = std::filesystem::temp_directory_path() /
                ("lanewing-store-" + std::to_string(::getpid()) + "-" + std::string(info ? info->name() : "x"));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace engine::testutil
