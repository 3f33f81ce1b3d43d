/// The base of game tests on a real data folder, made afresh in a temporary folder for each test and removed after it.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/platform/DiskFileStore.h"
#include "support/GameTest.h"

namespace q7 {

class DiskGameTest : public GameTest {
protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "quellan-data-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder = pattern;
        fakes.disk = [at = folder] { return std::make_shared<DiskFileStore>(at); };
        GameTest::SetUp();
    }

    void TearDown() override {
        GameTest::TearDown();
        std::filesystem::remove_all(folder);
    }

    /// A file of the folder, whole. Empty if there is none.
    std::string Read(const std::filesystem::path& name) const {
        std::ifstream file(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    void Write(const std::filesystem::path& name, std::string_view bytes) const {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }

    std::filesystem::path folder;
};

}  // namespace q7
