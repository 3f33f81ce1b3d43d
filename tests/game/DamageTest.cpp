/*
 * Starts the game again and again on damaged input and checks what is left of the player's
 * progress. `Damage` keeps the files in a fake store and edits the save, the settings, a table or
 * the server replies at random, while `DiskDamage` works on a real folder, where links, folders
 * and blocked writes can stand in the way. Both first play the same short session, bring the gold
 * to a known sum, quit and keep the resulting files, from which the rounds and cases then start.
 * The profile loaded from those files is the measure for later starts.
 */
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/ui/MyTipView.h"
#include "data/GameText.h"
#include "data/profile/PlayerProfile.h"
#include "data/profile/ProfileManager.h"
#include "engine/base/Strings.h"
#include "engine/platform/DiskFileStore.h"
#include "engine/platform/FileSettingsStore.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "game/Endurance.h"
#include "support/DiskGameTest.h"

namespace q7 {
namespace {

namespace fs = std::filesystem;

constexpr int kShards = 8;
constexpr int kSavedGold = 123456;
constexpr const char* kSave = "/pi4.txt";

/// The keys at which two profile documents differ, or "not a profile".
std::vector<std::string> DifferingKeys(const std::string& left, const std::string& right) {
    // Exceptions are off, so text that does not parse gives a discarded value. That is no object
    // either and ends in the check below.
    const auto a = nlohmann::ordered_json::parse(left, nullptr, false);
    const auto b = nlohmann::ordered_json::parse(right, nullptr, false);
    if (!a.is_object() || !b.is_object()) return {"not a profile"};
    std::vector<std::string> keys;
    for (const auto& [key, value] : a.items()) {
        if (!b.contains(key) || b[key] != value) keys.push_back(key);
    }
    for (const auto& [key, value] : b.items()) {
        if (!a.contains(key)) keys.push_back(key);
    }
    return keys;
}

/// Each shard starts the game over and over, with one input damaged each time.
class Damage : public GameTest, public testing::WithParamInterface<int> {
protected:
    // In the long form 10000 / 4 / 8 + 1 is 313 rounds, so the four tests over eight shards make
    // 10016. The 1 makes up for the division rounding down.
    static int Rounds() { return ShortOrLong(6, 10000 / 4 / kShards + 1); }

    void SetUp() override {
        GameTest::SetUp();
        m_Random.seed(GetParam());
        Boot();
        Play("loadout 3 3 3 17\nmenu");
        Profile().AddGold(kSavedGold - Profile().GetGold());
        Quit();
        good = fakes.files->files;
        StartWith(good);
        // Read back from a start and not from the session before it, so that what a start itself
        // changes in the profile is not taken for damage.
        lastGood = Profile().ToJsonString();
    }

    // Gives 0 to `count` - 1; `count` must not be 0, which is why Mutated stops once the text is
    // empty.
    size_t Below(size_t count) { return m_Random() % count; }

    // Makes up to three edits at random places. Of the eight kinds, the first four cut, overwrite,
    // erase and repeat bytes; the others put extreme values in place of digits and fields, which
    // can leave the JSON valid. The result may equal the input, for instance when a byte is
    // overwritten with itself.
    std::string Mutated(std::string text) {
        constexpr std::array kValues{"null",  "-1",     "0",  "2147483647", "-2147483648", "1e308", "\"\"",
                                     "\"x\"", "\"-7\"", "[]", "{}",         "[[1]]",       "true"};
        for (size_t left = 1 + Below(3); left > 0 && !text.empty(); --left) {
            const size_t at = Below(text.size());
            const size_t colon = text.find(':', at);
            const size_t digit = text.find_first_of("0123456789", at);
            const size_t kind = Below(8);
            if (kind == 0) {
                text.resize(at);
            } else if (kind == 1) {
                text[at] = static_cast<char>(Below(256));
            } else if (kind == 2) {
                text.erase(at, Below(40));
            } else if (kind == 3) {
                text.insert(at, text.substr(Below(text.size()), Below(200)));
            } else if (kind <= 5 && digit != std::string::npos) {
                // Only the plain integers of the list are used, and only one digit is replaced: 17
                // can become -17, or 21474836477, which a 32-bit int cannot hold.
                text.replace(digit, 1, kValues[1 + Below(4)]);
            } else if (colon != std::string::npos) {
                // In {"a":12,"b":3}, from the first colon, the two characters 12 are replaced. A
                // list is cut at its first comma, which breaks the structure. With no comma or
                // brace ahead the length becomes huge, and `replace` stops at the end of the text.
                text.replace(colon + 1, text.find_first_of(",}", colon) - colon - 1, kValues[Below(kValues.size())]);
            }
        }
        return text;
    }

    /// Up to the main menu, with `files` in the data folder.
    void StartWith(const decltype(FakeFileStore::files)& files) {
        Quit();
        fakes.files->files = files;
        Restart();
        Play("menu");
    }

    decltype(FakeFileStore::files) good;
    /// The whole profile as a start from `good` loads it.
    std::string lastGood;

private:
    std::mt19937 m_Random;
};

TEST_P(Damage, ToTheSaveFallsBackOnItsCopy) {
    for (int round = 0; round < Rounds() && !HasFailure(); ++round) {
        auto files = good;
        files[kSave] = Mutated(files[kSave]);
        SCOPED_TRACE(files[kSave]);
        StartWith(files);
        // Some edits leave a save that can still be read, say with another number in it. Its
        // profile may then differ, so only an unreadable save must give the last good one.
        if (!PlayerProfile::FromJsonString(files[kSave])) {
            EXPECT_EQ(DifferingKeys(Profile().ToJsonString(), lastGood), std::vector<std::string>());
        }
        EXPECT_GE(Profile().GetGold(), 0);
        EXPECT_EQ(Log::TakeErrors(), std::vector<std::string>());
    }
}

TEST_P(Damage, ToTheSettingsLeavesTheSave) {
    for (int round = 0; round < Rounds() && !HasFailure(); ++round) {
        auto files = good;
        std::string& settings = files[std::string(FileSettingsStore::kPath)];
        // The settings also hold the copy of the profile, so an edit may hit that copy while the
        // save itself is whole.
        settings = Mutated(settings);
        SCOPED_TRACE(settings);
        StartWith(files);
        EXPECT_EQ(Profile().GetGold(), kSavedGold);
        EXPECT_EQ(Log::TakeErrors(), std::vector<std::string>());
    }
}

TEST_P(Damage, ToATableLeavesTheSave) {
    for (int round = 0; round < Rounds() && !HasFailure(); ++round) {
        ResetEngine();
        const std::vector<std::string> tables = Assets::List("Data", ".json");
        const std::string path = "Data/" + tables[Below(tables.size())] + ".json";
        const std::string whole = Assets::ReadText(path).value();
        SCOPED_TRACE(path);
        OverrideAsset(path, Mutated(whole));
        StartWith(good);
        Quit();
        // Damaged tables are rightly reported.
        Log::TakeErrors();
        // The whole table must be back before the next start: the check is on the save that the
        // session with the damaged table left behind, not on `good`.
        OverrideAsset(path, whole);
        Restart();
        EXPECT_EQ(Profile().GetGold(), kSavedGold);
        EXPECT_EQ(Profile().GetPartLevelByID(3, PartType::MAIN), 17);
    }
}

TEST_P(Damage, ToAServerReplyLeavesTheSave) {
    ResetEngine();
    const std::string picture = Assets::ReadText("../tests/services/pictures/small.png").value();
    const std::pair<const char*, std::string> replies[] = {
        {"http://s/list",
         "*0,game_a,A,http://s/a,maker.a,30,http://s/picture,About\n*0,game_b,B,http://s/b,maker.b,60,http://s/"
         "picture,About\n"},
        {"http://s/country", R"({"country": "FR"})"},
        {"http://s/CrossAdsConfigAndroid_morvath_v1.1.19.txt",
         R"({"changeAdsDuration": 20, "adsList": [{"percentage": 100, "adsTitle": "A", "adsUrl": "http://s/a",
             "floatAdsImageUrl": "http://s/picture", "adsIconUrl": "http://s/picture"}]})"},
        {"http://s/picture", picture},
    };
    auto files = good;
    files["/services.json"] = R"({"houseAdsUrl": "http://s/list", "countryUrl": "http://s/country",
                                  "crossAdsServer": "http://s", "networkTimeUrl": "http://s/time"})";
    for (int round = 0; round < Rounds() && !HasFailure(); ++round) {
        // A coin decides for each reply, so damaged and whole ones can meet in one round. The
        // bodies are all set anew, so no damage is carried into the next.
        for (const auto& [address, body] : replies) fakes.http->replies[address].body = Below(2) ? Mutated(body) : body;
        fakes.http->replies["http://s/time"].headers = {{"date", Mutated("Mon, 10 Mar 2025 12:00:00 GMT")}};
        StartWith(files);
        EXPECT_EQ(Profile().GetGold(), kSavedGold);
        EXPECT_EQ(Log::TakeErrors(), std::vector<std::string>());
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, Damage, testing::Range(0, ShortOrLong(2, kShards)));

/// A real data folder, damaged in the ways that only real files can be.
class DiskDamage : public DiskGameTest {
protected:
    // Valid JSON with a key that profiles have, yet not a whole profile: it must be refused like a
    // broken file.
    static constexpr const char* kOneKey = R"({"IsNewPlayer":true})";

    void SetUp() override {
        DiskGameTest::SetUp();
        Boot();
        Play("loadout 3 3 3 17\nmenu");
        Profile().AddGold(kSavedGold - Profile().GetGold());
        Quit();
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) m_Good[fs::relative(entry.path(), folder)] = Read(entry.path());
        }
        Restart();
        lastGood = Profile().ToJsonString();
        Quit();
    }

    /// The folder as it was after the last good save.
    void RestoreGood() {
        // This also clears what the last case left, such as a file set aside or a folder that
        // blocks the writing.
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
        for (const auto& [name, bytes] : m_Good) {
            fs::create_directories((folder / name).parent_path());
            Write(name, bytes);
        }
    }

    /// The copy of the profile in the settings file.
    std::string StoredCopy() const {
        return nlohmann::json::parse(Read("settings.json")).value(PlayerProfile::kCopyKey, "");
    }
    void StoreCopy(const std::string& document) const {
        auto settings = nlohmann::json::parse(Read("settings.json"));
        settings[PlayerProfile::kCopyKey] = document;
        Write("settings.json", settings.dump());
    }
    // Looks at the entry itself and does not follow it, so a link to nothing is a symlink here and
    // not `not_found`. InodeOf uses `lstat` for the same reason.
    fs::file_type TypeOf(const fs::path& name) const { return fs::symlink_status(folder / name).type(); }
    ino_t InodeOf(const fs::path& name) const {
        struct stat entry {};
        return lstat((folder / name).c_str(), &entry) == 0 ? entry.st_ino : 0;
    }
    /// What the tip view says, if it is shown.
    static std::string Tip() {
        const Ref<MyTipView> view = Scenes::FindComponent<MyTipView>(true);
        if (!view || !view->Self().IsActive()) return {};
        return view->Self().Find("Label")->GetComponent<Text>()->GetText();
    }

    std::string lastGood;

private:
    std::map<fs::path, std::string> m_Good;
};

TEST_F(DiskDamage, OnlyAnAbsentSaveStartsOverAndAnyOtherIsMovedAside) {
    enum class Loads { LastGood, NewPlayer };
    struct Case {
        const char* name;
        std::function<void()> damage;
        Loads loads;
        fs::file_type setAside;
        bool writable = true;
    };
    const fs::path save = "pi4.txt";
    const Case cases[] = {
        {"absent", [&] { fs::remove(folder / save); }, Loads::NewPlayer, fs::file_type::not_found},
        {"a link to nothing",
         [&] {
             // Opening this fails just as for an absent file. The entry is there, though, so it
             // must not pass for a new player's folder.
             fs::remove(folder / save);
             fs::create_symlink(folder / "gone", folder / save);
         },
         Loads::LastGood, fs::file_type::symlink},
        {"a folder",
         [&] {
             fs::remove(folder / save);
             fs::create_directory(folder / save);
         },
         Loads::LastGood, fs::file_type::directory},
        {"one known key", [&] { Write(save, kOneKey); }, Loads::LastGood, fs::file_type::regular},
        {"over the size that is read", [&] { fs::resize_file(folder / save, FileStore::kMaxFileBytes + 1); },
         Loads::LastGood, fs::file_type::regular},
        {"damaged with its copy",
         [&] {
             // With the copy damaged as well nothing is left to load, so the player starts anew,
             // but the file is still kept.
             Write(save, kOneKey);
             StoreCopy(kOneKey);
         },
         Loads::NewPlayer, fs::file_type::regular},
        {"not writable",
         [&] {
             // Even for root, who may write into a read-only folder, nothing can be written in the place of a folder
             // that holds something: only an empty one is cleared away.
             fs::create_directories(folder / "pi4.txt.new" / "inside");
             fs::create_directories(folder / "settings.json.new" / "inside");
         },
         Loads::LastGood, fs::file_type::not_found, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        RestoreGood();
        const std::string goodFile = Read(save);
        test.damage();
        // Taken after the damage and before the start: a rename keeps the inode, and a copy would
        // have another.
        const ino_t damaged = InodeOf(save);
        Restart();
        const std::string toldAtStart = Tip();
        const std::string notice = FormatText(GameText(820), folder.string());
        if (test.loads == Loads::LastGood) {
            EXPECT_EQ(DifferingKeys(Profile().ToJsonString(), lastGood), std::vector<std::string>());
        } else {
            EXPECT_EQ(Profile().GetGold(), 500);
            EXPECT_EQ(Profile().GetLevelPass(), 0);
        }
        const fs::path keptAs = "pi4.txt.unreadable";
        EXPECT_EQ(TypeOf(keptAs), test.setAside);
        if (test.setAside != fs::file_type::not_found) {
            EXPECT_EQ(InodeOf(keptAs), damaged) << "moved, not copied";
        }
        EXPECT_EQ(TypeOf(save), fs::file_type::regular);
        if (test.writable) {
            EXPECT_EQ(Read(save), StoredCopy());
            const auto saved = PlayerProfile::FromJsonString(Read(save));
            ASSERT_TRUE(saved);
            EXPECT_EQ(saved->GetGold(), Profile().GetGold());
        } else {
            EXPECT_EQ(Read(save), goodFile);
            EXPECT_EQ(toldAtStart, notice);
        }
        EXPECT_EQ(Log::TakeErrors(), std::vector<std::string>());
        // The game must end before the next RestoreGood, or a late save could land among the
        // restored files.
        Quit();
    }
}

TEST_F(DiskDamage, AFailedSaveIsToldOnceAndTriedAgainUntilOneSucceeds) {
    // A folder that holds something, which the save cannot clear away.
    const fs::path blocked = folder / "pi4.txt.new";
    const auto block = [&] { fs::create_directories(blocked / "inside"); };
    Restart();
    // It names the folder that the saves fail in.
    const std::string notice = FormatText(GameText(820), folder.string());
    Play("menu");
    // A save that is still due could otherwise be written or fail in the middle of the steps below
    // and spoil the count of notices.
    ASSERT_TRUE(WaitUntil([] { return !Profile().m_IsSaveDue && Profile().m_SaveCooldownTime <= 0; }, 20));
    const std::string before = Read("pi4.txt");

    block();
    ProfileManager::Instance()->SelectMainPart(2);
    Step();
    EXPECT_EQ(Tip(), notice);
    EXPECT_EQ(Read("pi4.txt"), before);
    Wait(7);
    EXPECT_EQ(Tip(), "");
    // More occasions to save, one direct and one by pausing, fail without a word: the notice is
    // given once for a run of failures.
    Profile().SaveDataToLocal(false);
    playtest->GetEngine().SetPaused(true);
    playtest->GetEngine().SetPaused(false);
    Step();
    EXPECT_EQ(Tip(), "") << "told once";

    // The next save point, although it falls inside the cooldown.
    fs::remove_all(blocked);
    Profile().AddGold(1);
    ProfileManager::Instance()->SelectSubPart(2);
    // The save asked for inside the cooldown is put off, not dropped, and this wait gives it time
    // to be written.
    Wait(5.1f);
    EXPECT_EQ(PlayerProfile::FromJsonString(Read("pi4.txt"))->GetGold(), kSavedGold + 1);

    block();
    Profile().AddGold(1);
    Profile().SaveDataToLocal(false);
    Step();
    EXPECT_EQ(Tip(), notice) << "told again after a success";
    fs::remove_all(blocked);
    Profile().AddGold(1);
    playtest->GetEngine().SetPaused(true);
    playtest->GetEngine().SetPaused(false);
    Step();
    EXPECT_EQ(Tip(), "") << "taken back by the first save that succeeds";
    // 123456 + 3: one from the save that succeeded, one from the save that failed, and one added
    // after the way was free. The gold of a failed save stays in the profile and goes out with the
    // next.
    EXPECT_EQ(PlayerProfile::FromJsonString(Read("pi4.txt"))->GetGold(), kSavedGold + 3);
}

}  // namespace
}  // namespace q7
