#include <fmt/format.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/flow/GameManager.h"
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

// More keys named as the game's own than a file keeps, all before the ones that it reads: a copy saved where the file
// could not be, with its mark and the lives, is loaded, and the next write keeps it.
TEST_F(CrowdedSettings, KeepWhatTheGameReadsBehindThousandsOfKeysNamedAsItsOwn) {
    Boot();
    Play("menu");
    Profile().AddGold(4500 - Profile().GetGold());
    Profile().ConsumeLife(3);
    Profile().SaveDataToLocal(false);
    Quit();
    const nlohmann::json own = nlohmann::json::parse(Read("settings.json"));
    nlohmann::json marked = own;
    marked[PlayerProfile::kCopyIsNewerKey] = 1;
    std::string crowded = "{";
    for (int key = 0; key < 2049; ++key) crowded += fmt::format(R"("key_junk{}":1,)", key);
    crowded += marked.dump().substr(1);
    Write("settings.json", crowded);
    std::string file = Read("pi4.txt");
    const size_t gold = file.find(R"("m_Gold":4500,)");
    ASSERT_NE(gold, std::string::npos);
    Write("pi4.txt", file.replace(gold, 14, R"("m_Gold":1500,)"));

    Restart();
    EXPECT_EQ(Profile().GetGold(), 4500);
    EXPECT_EQ(Profile().GetCurrentLife(), Profile().GetMaxLife() - 3);
    Quit();
    const nlohmann::json written = nlohmann::json::parse(Read("settings.json"));
    ASSERT_TRUE(written.contains(PlayerProfile::kCopyKey));
    EXPECT_EQ(nlohmann::json::parse(written[PlayerProfile::kCopyKey].get<std::string>())["m_Gold"], 4500);
    // Every setting that the game wrote is there, but for the times of the sales, which it never reads.
    for (const auto& [key, value] : own.items()) {
        EXPECT_TRUE(written.contains(key) || key.starts_with("TimeNeedToShowPackSaleID")) << key << " is lost";
    }
}

// A file of four foreign texts that a read takes, but that the game's own settings would take over the limit: they give
// way, and the game's settings and copy are saved from then on.
TEST_F(CrowdedSettings, ThatFillAFileGiveWayToTheGamesOwn) {
    Boot();
    Play("menu");
    Profile().ConsumeLife(2);
    Profile().SaveDataToLocal(false);
    Quit();
    const nlohmann::json own = nlohmann::json::parse(Read("settings.json"));
    std::string full = own.dump();
    full.pop_back();
    // Each text is 9 bytes more as written, and the file is closed by one.
    constexpr size_t kFull = 16'777'116;
    const size_t texts = kFull - full.size() - 1 - 4 * 9;
    for (int key = 0; key < 4; ++key) {
        const size_t bytes = key == 0 ? texts - 3 * (texts / 4) : texts / 4;
        full += fmt::format(R"(,"ad{}":"{}")", key, std::string(bytes, 'x'));
    }
    full += "}";
    ASSERT_EQ(full.size(), kFull);
    Write("settings.json", full);

    Restart();
    GameManager::Instance()->SetMusicState(0);
    Profile().AddGold(1234 - Profile().GetGold());
    Profile().SaveDataToLocal(false);
    Quit();
    const std::string written = Read("settings.json");
    EXPECT_LE(written.size(), FileStore::kMaxFileBytes);
    const nlohmann::json settings = nlohmann::json::parse(written);
    EXPECT_EQ(settings.value("Music", 1), 0);
    for (const auto& [key, value] : own.items()) EXPECT_TRUE(settings.contains(key)) << key << " is lost";
    int foreign = 0;
    for (int key = 0; key < 4; ++key) foreign += settings.contains(fmt::format("ad{}", key)) ? 1 : 0;
    EXPECT_EQ(foreign, 3) << "only as many foreign texts give way as the file needs";

    // Only the copy holds the gold.
    Write("pi4.txt", "broken");
    Restart();
    EXPECT_EQ(Profile().GetGold(), 1234);
    EXPECT_EQ(Profile().GetCurrentLife(), Profile().GetMaxLife() - 2);
}

}  // namespace
}  // namespace q7
