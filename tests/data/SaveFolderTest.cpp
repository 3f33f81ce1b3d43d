#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <span>

#include "data/GameText.h"
#include "data/Language.h"
#include "data/catalogue/GameData.h"
#include "data/profile/Bounds.h"
#include "data/profile/ProfileManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/DiskFileStore.h"
#include "engine/platform/KeptName.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "support/DiskGameTest.h"

namespace q7 {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

constexpr int kOlderGold = 600;
constexpr int kNewestGold = 700;

/// What a game leaves in the save folder, and the gold that the next start loads from it.
struct Left {
    const char* name;
    std::function<void()> leave;
    int loads;
};

/// A real save folder, and what a game killed at some moment, or on a full disk, leaves in it.
class SaveFolder : public DiskGameTest {
protected:
    void TearDown() override {
        DiskGameTest::TearDown();
        fs::remove_all(Kept());
    }

    /// A player who has saved once and whose settings are on the disk.
    void StartSaved() {
        Quit();
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
        Restart();
        SaveGold(kOlderGold);
        Platform::Settings().Flush();
    }

    static void SaveGold(int gold) {
        Profile().AddGold(gold - Profile().GetGold());
        Profile().SaveDataToLocal(false);
    }

    /// Ends the game as a kill would now: nothing it would still write on its way out reaches the disk.
    void Kill() {
        fs::remove_all(Kept());
        fs::copy(folder, Kept(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        Quit();
        fs::remove_all(folder);
        fs::rename(Kept(), folder);
    }

    /// A full disk, for the profile and the settings alike: nothing can be written in the place of a folder that
    /// holds something, which a save does not clear away.
    void FillDisk(bool isFull) const {
        for (const char* name : {"pi4.txt.new", "settings.json.new", "pi4.txt.copy.unreadable.new"}) {
            if (isFull) {
                Jam(name);
            } else {
                fs::remove_all(folder / name);
            }
        }
    }

    /// A save of `gold` that cannot reach the file; `then` runs before the file can be written again.
    void SaveMissingTheFile(
        int gold, const std::function<void()>& then = [] {}) {
        Jam("pi4.txt.new");
        SaveGold(gold);
        then();
        fs::remove_all(folder / "pi4.txt.new");
    }

    /// Starts a saved player for each case, leaves what it says, and expects the next start to load its gold; `after`
    /// checks more on that start.
    void ExpectEachLoads(std::span<const Left> cases, const std::function<void(const Left&)>& after = {}) {
        for (const Left& test : cases) {
            SCOPED_TRACE(test.name);
            StartSaved();
            test.leave();
            Restart();
            EXPECT_EQ(Profile().GetGold(), test.loads);
            if (after) after(test);
        }
    }

    /// Makes every write of a file whose temporary file has this name fail.
    void Jam(const fs::path& name) const {
        fs::create_directory(folder / name);
        std::ofstream(folder / name / "held");
    }

    nlohmann::json Settings() const { return nlohmann::json::parse(Read("settings.json")); }

private:
    fs::path Kept() const { return fs::path(folder) += ".kept"; }
};

TEST_F(SaveFolder, AGameKilledAtAnyMomentLoadsItsNewestSave) {
    const fs::path save = "pi4.txt";
    const auto fail = [&] { SaveMissingTheFile(kOlderGold); };
    const Left cases[] = {
        {"a damaged file set aside, before its replacement is written",
         [&] {
             SaveGold(kNewestGold);
             Platform::Settings().Flush();
             Kill();
             fs::rename(folder / save, folder / "pi4.txt.unreadable");
         },
         kNewestGold},
        {"a damaged file set aside on a full disk",
         [&] {
             SaveGold(kNewestGold);
             Platform::Settings().Flush();
             Quit();
             Write(save, R"({"IsNewPlayer":true})");
             FillDisk(true);
             Restart();
             EXPECT_EQ(Profile().GetGold(), kNewestGold);
             Quit();
         },
         kNewestGold},
        {"a failed save, before the frame ends",
         [&] {
             Jam("pi4.txt.new");
             SaveGold(kNewestGold);
             Kill();
         },
         kNewestGold},
        {"a good save after failed ones, before the frame ends",
         [&] {
             fail();
             Step();
             SaveGold(kNewestGold);
             Kill();
         },
         kNewestGold},
        {"a good save after failed ones, once the frame has ended",
         [&] {
             fail();
             Step();
             SaveGold(kNewestGold);
             Step();
             Kill();
         },
         kNewestGold},
        // The mark that the failed save left on the disk cannot be taken back: only the file moves on.
        {"saves that reach the file but not the settings, after a failed one",
         [&] {
             fail();
             Jam("settings.json.new");
             SaveGold(kNewestGold);
             Quit();
             fs::remove_all(folder / "settings.json.new");
         },
         kNewestGold},
        {"saves that reach the file but not the settings, which still cannot be written at the next start",
         [&] {
             fail();
             Jam("settings.json.new");
             SaveGold(kNewestGold);
             Quit();
         },
         kNewestGold},
    };
    // And again, from what that start saved, when there is room for it.
    ExpectEachLoads(cases, [&](const Left& test) {
        Quit();
        FillDisk(false);
        Restart();
        EXPECT_EQ(Profile().GetGold(), test.loads);
        EXPECT_EQ(PlayerProfile::FromJsonString(Read(save))->GetGold(), test.loads);
    });
}

TEST_F(SaveFolder, ASaveThatMissesTheFileLoadsUnlessTheFileIsSavedAfterIt) {
    // The file and the copy as the game wrote them, with their counts set to `count`, or without a count, as a game
    // from before the count was kept wrote them.
    const auto setCounts = [&](std::optional<int> count) {
        ordered_json file = ordered_json::parse(Read("pi4.txt"));
        nlohmann::json settings = Settings();
        ordered_json copy = ordered_json::parse(settings[PlayerProfile::kCopyKey].get<std::string>());
        for (ordered_json* document : {&file, &copy}) {
            if (count) {
                (*document)["m_SaveCount"] = *count;
            } else {
                document->erase("m_SaveCount");
            }
        }
        Write("pi4.txt", file.dump());
        settings[PlayerProfile::kCopyKey] = copy.dump();
        Write("settings.json", settings.dump());
    };
    // One save of the newest gold that misses the file; the game is then killed.
    const auto missTheFile = [&] { SaveMissingTheFile(kNewestGold, [&] { Kill(); }); };
    const Left cases[] = {
        {"a save that missed the file", missTheFile, kNewestGold},
        {"a save that missed the file, at the top of the count",
         [&] {
             Quit();
             setCounts(kMostOfACount - 1);
             Restart();
             SaveGold(kOlderGold);
             ASSERT_EQ(Profile().m_SaveCount, kMostOfACount);
             missTheFile();
         },
         kNewestGold},
        {"a save that missed the file, of a game that kept no count",
         [&] {
             missTheFile();
             setCounts(std::nullopt);
         },
         kNewestGold},
        {"a copy of a game that kept no count, which no save marked",
         [&] {
             missTheFile();
             setCounts(std::nullopt);
             nlohmann::json settings = Settings();
             settings.erase(PlayerProfile::kCopyIsNewerKey);
             Write("settings.json", settings.dump());
         },
         kOlderGold},
        {"a save that missed the file, then one that reached it but not the settings",
         [&] {
             missTheFile();
             Restart();
             Jam("settings.json.new");
             SaveGold(kNewestGold + 1);
             Quit();
             fs::remove_all(folder / "settings.json.new");
         },
         kNewestGold + 1},
    };
    ExpectEachLoads(cases);
}

TEST_F(SaveFolder, ACopyThatCannotBeReadIsKeptBeforeANewPlayerSavesOverIt) {
    for (const bool isDiskFull : {false, true}) {
        SCOPED_TRACE(isDiskFull ? "on a full disk" : "with room");
        StartSaved();
        Quit();
        nlohmann::ordered_json document = nlohmann::ordered_json::parse(Read("pi4.txt"));
        document["m_Gold"] = "x";
        const std::string damaged = document.dump();
        nlohmann::json settings = Settings();
        settings[PlayerProfile::kCopyKey] = damaged;
        Write("settings.json", settings.dump());
        fs::remove(folder / "pi4.txt");
        fs::create_directory(folder / "pi4.txt");
        FillDisk(isDiskFull);

        Restart();
        EXPECT_EQ(Profile().GetGold(), 500);
        if (isDiskFull) {
            EXPECT_TRUE(Platform::Settings().GetString("SuperFetchUnreadable") == damaged);
            // Room comes back while the new player plays: the new copy reaches the disk together with the old.
            FillDisk(false);
        }
        Quit();
        const nlohmann::json stored = Settings();
        EXPECT_EQ(nlohmann::json::parse(stored.value(PlayerProfile::kCopyKey, "{}")).value("m_Gold", 0), 500);
        const std::string kept =
            isDiskFull ? stored.value("SuperFetchUnreadable", "") : Read("pi4.txt.copy.unreadable");
        EXPECT_TRUE(kept == damaged) << kept.substr(0, 80);
    }
}

TEST_F(SaveFolder, NothingKeptIsReplaced) {
    StartSaved();
    Quit();
    const std::string good = Read("pi4.txt");
    const auto damaged = [&](int round, const char* which) {
        nlohmann::ordered_json document = nlohmann::ordered_json::parse(good);
        document["m_Gold"] = fmt::format("{} {}", which, round);
        return document.dump();
    };
    const auto numbered = [](std::string name, int round) {
        return round == 1 ? name : fmt::format("{}.{}", name, round);
    };
    // Each start finds the file and its copy damaged once more, and sets both aside before the new player saves.
    for (int round = 1; round <= kMaxKept + 1; ++round) {
        Write("pi4.txt", damaged(round, "file"));
        nlohmann::json settings = Settings();
        settings[PlayerProfile::kCopyKey] = damaged(round, "copy");
        Write("settings.json", settings.dump());
        Restart();
        EXPECT_EQ(Profile().GetGold(), 500);
        Quit();
    }
    for (int round = 1; round <= kMaxKept; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(Read(numbered("pi4.txt.copy.unreadable", round)), damaged(round, "copy"));
        // The file set aside at one start is moved on at the next, once a new file has been saved.
        EXPECT_EQ(Read(numbered("pi4.txt.unreadable.old", round)), damaged(round, "file"));
    }
    EXPECT_EQ(Read("pi4.txt.unreadable"), damaged(kMaxKept + 1, "file"));
    EXPECT_FALSE(fs::exists(folder / numbered("pi4.txt.copy.unreadable", kMaxKept + 1)));

    for (int round = 1; round <= kMaxKept + 1; ++round) {
        Write("settings.json", fmt::format("{{\"broken\": {}", round));
        Restart();
        Quit();
    }
    for (int round = 1; round <= kMaxKept; ++round) {
        EXPECT_EQ(Read(numbered("settings.corrupt.json", round)), fmt::format("{{\"broken\": {}", round));
    }
    EXPECT_FALSE(fs::exists(folder / numbered("settings.corrupt.json", kMaxKept + 1)));
}

TEST_F(SaveFolder, AFolderInUseIsOnlyToldOfAndClosingTheNoticeQuits) {
    Platform::Services().isDataFolderInUse = true;
    Boot();
    Play("wait 0.5");
    Ref<Text> message;
    for (const Ref<Text>& label : Scenes::FindComponents<Text>()) {
        if (label->GetText() == GameText(821)) message = label;
    }
    ASSERT_TRUE(message);
    for (int language = 0; language <= static_cast<int>(LANGUAGE_ID::VI); ++language) {
        Catalogue().LoadGameText(static_cast<LANGUAGE_ID>(language));
        message->SetText(GameText(821));
        EXPECT_FALSE(message->Overflows()) << language;
    }
    Catalogue().LoadGameText(LANGUAGE_ID::EN);

    Play("tap 540 300\nwait 3");
    EXPECT_EQ(Scenes::ActiveName(), "StartMenu") << "a tap beside the notice does not start the game";
    EXPECT_FALSE(Application::IsQuitting());
    Play("tap Left\nwait 1");
    EXPECT_TRUE(Application::IsQuitting());
}

}  // namespace
}  // namespace q7
