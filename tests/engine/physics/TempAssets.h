#pragma once

#include <unistd.h>

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>

namespace physicstest {

// A scratch assets folder for one test, removed afterwards.
class TempAssets {
public:
    TempAssets() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "x";
        for (char& ch : name)
            if (ch == '/') ch = '_';
        root_ = std::filesystem::temp_directory_path() / ("lanewing-physics-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "scenes");
    }
    ~TempAssets() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::filesystem::path& root() const { return root_; }
    void Write(const std::string& relative, const std::string& text) const {
        std::ofstream(root_ / relative) << text;
    }

private:
    std::filesystem::path root_;
};

}  // namespace physicstest
