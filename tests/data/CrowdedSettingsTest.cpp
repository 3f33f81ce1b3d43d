#include <fmt/format.h>
#include <gtest/gtest.h>

#include "data/profile/ProfileManager.h"
#include "support/DiskGameTest.h"

namespace q7 {
namespace {

using CrowdedSettings = DiskGameTest;

// Keys that no play makes, before and after the game's own in the order of their names, as a file written compactly
// holds them: the copy of the profile and the lives are read, and the settings written after them read back.
TEST_F(CrowdedSettings, KeepTheGamesOwnAmongMillionsOfOtherKeys) {
    constexpr int kGold = 4321;
    Boot();
    Profile().AddGold(kGold - Profile().GetGold());
    Profile().ConsumeLife(3);
    Profile().SaveDataToLocal(false);
    Quit();
    const std::string own = Read("settings.json");
    ASSERT_TRUE(own.starts_with('{') && own.ends_with('}'));
    std::string crowded = "{";
    for (int key = 0; key < 650'000; ++key) crowded += fmt::format(R"("0{}":1,)", key);
    crowded += own.substr(1, own.size() - 2);
    for (int key = 0; key < 650'000; ++key) crowded += fmt::format(R"(,"k{}":1)", key);
    crowded += "}";
    ASSERT_LT(crowded.size(), FileStore::kMaxFileBytes);
    Write("settings.json", crowded);
    // Only the copy holds the gold.
    Write("pi4.txt", "broken");

    Restart();
    EXPECT_EQ(Profile().GetGold(), kGold);
    EXPECT_EQ(Profile().GetCurrentLife(), Profile().GetMaxLife() - 3);
    Profile().ConsumeLife(1);
    Quit();
    Write("pi4.txt", "broken");
    Restart();
    EXPECT_EQ(Profile().GetGold(), kGold);
    EXPECT_EQ(Profile().GetCurrentLife(), Profile().GetMaxLife() - 4) << "saved after the crowded settings";
}

}  // namespace
}  // namespace q7
