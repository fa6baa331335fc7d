#pragma once

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/TempDir.h"
namespace physicstest {

// A scratch assets folder for one test, removed afterwards.
class TempAssets {
public:
    TempAssets() { std::filesystem::create_directories(root() / "scenes"); }

    const std::filesystem::path& root() const { return root_.path(); }
    void Write(const std::string& relative, const std::string& text) const { std::ofstream(root() / relative) << text; }

private:
    tests::TempDir root_{"physics"};
};

}  // namespace physicstest
