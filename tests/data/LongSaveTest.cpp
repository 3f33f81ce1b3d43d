#include <gmock/gmock.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <numeric>
#include <set>

#include "core/ui/MyTipView.h"
#include "data/GameText.h"
#include "data/catalogue/GameData.h"
#include "data/profile/ProfileManager.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "support/DiskGameTest.h"
#include "support/RefusedBlocks.h"

namespace q7 {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

/// Far more than the file itself, and than the whole game needs for any one thing.
constexpr size_t kLargestBlock = size_t{128} << 20;

bool IsTooLarge(size_t size) {
    return size > kLargestBlock;
}

/// Twice the biggest file that is read: what a start may ask for at once, whatever its files hold.
constexpr size_t kLargestBlockOfAStart = size_t{32} << 20;
std::atomic<int> refusedBlocks = 0;

/// Refuses, and counts, every block of more than `Most` bytes.
template <size_t Most>
bool IsOver(size_t size) {
    if (size <= Most) return false;
    refusedBlocks.fetch_add(1, std::memory_order_relaxed);
    return true;
}

/// The text of the notice shown, if one is.
std::string Notice() {
    const Ref<MyTipView> view = Scenes::FindComponent<MyTipView>(true);
    if (!view || !view->Self().IsActive()) return {};
    return view->Self().Find("Label")->GetComponent<Text>()->GetText();
}

/// A save on a real data folder with a list or a text far longer than play makes, written by hand.
class LongSave : public DiskGameTest {
protected:
    /// Quits the game, which saves, and reads the save as the game wrote it.
    ordered_json Saved() {
        Quit();
        return ordered_json::parse(Read("pi4.txt"));
    }

    /// Starts the game with nothing refused but blocks bigger than any that a start needs, and says how many were.
    int RefusedBlocksOfARestart() {
        refusedBlocks = 0;
        RefuseBlocks(IsOver<kLargestBlockOfAStart>);
        Restart();
        RefuseBlocks(nullptr);
        return refusedBlocks;
    }
};

TEST_F(LongSave, TextsOfAnyLengthAreReadSoThatTheirSaveReadsBack) {
    Boot();
    constexpr int kGold = 4500;
    // A thousand purchases of each pack, as many as a profile keeps of them.
    std::set<int> sold;
    for (const auto* list : {&Catalogue().GetIAPList(), &Catalogue().GetSaleIAPPackage()}) {
        for (const IAPPackage& pack : *list) sold.insert(pack.packID);
    }
    std::vector<int> packs;
    for (const int pack : sold) packs.insert(packs.end(), 1000, pack);
    const ordered_json save = Saved();
    std::vector<int> granted(packs.size());
    std::iota(granted.begin(), granted.end(), 0);
    struct Case {
        std::string character;
        size_t count;
    };
    // Each written in twice its bytes: the euro sign of three in 6, an emoji of four in 12.
    const Case cases[] = {{"\u20ac", 1'000'000}, {"\U0001F600", 470'000}};
    for (const auto& [character, count] : cases) {
        SCOPED_TRACE(count);
        std::string text;
        for (size_t n = 0; n < count; ++n) text += character;
        ordered_json edited = save;
        edited["m_Gold"] = kGold;
        for (const char* key : {"m_FacebookID", "m_pvp_name", "m_LinkedFacebook"}) edited[key] = text;
        edited["m_BoughtPack"] = packs;
        edited["m_ExecutedPack"] = granted;
        edited["m_BoughtProducts"] = std::vector<std::string>(packs.size(), text.substr(0, 12 * character.size()));
        Write("pi4.txt", edited.dump());
        ASSERT_LT(Read("pi4.txt").size(), FileStore::kMaxFileBytes);
        // The name that the load puts in the profile.
        nlohmann::json settings = nlohmann::json::parse(Read("settings.json"));
        settings["PlayerName"] = text;
        Write("settings.json", settings.dump());

        Restart();
        const ordered_json saved = Saved();
        // Far under what a read takes, the file and its copy as the settings write it.
        EXPECT_LT(Read("pi4.txt").size(), FileStore::kMaxFileBytes / 4);
        const nlohmann::json copy = nlohmann::json::parse(Read("settings.json"))[PlayerProfile::kCopyKey];
        EXPECT_LT(copy.dump().size(), FileStore::kMaxFileBytes / 4);
        for (const char* key : {"m_FacebookID", "m_FacebookName", "m_pvp_name", "m_LinkedFacebook"}) {
            const std::string kept = saved[key];
            EXPECT_FALSE(kept.empty());
            EXPECT_TRUE(text.starts_with(kept) && kept.size() % character.size() == 0) << "whole characters";
        }
        EXPECT_EQ(saved["m_BoughtProducts"].size(), packs.size());
        Restart();
        EXPECT_EQ(Profile().GetGold(), kGold);
        EXPECT_EQ(Profile().m_pvp_name, saved["m_pvp_name"]);
        Quit();
    }
}

TEST_F(LongSave, AScoreTextOfMillionsOfPiecesIsReadUnderAMemoryLimit) {
    Boot();
    ordered_json save = Saved();
    constexpr int kGold = 777;
    save["m_Gold"] = kGold;
    save["m_ScoresByLevelStrings"][0] = "1234,5,6";
    save["m_ScoresByLevelStrings"][1] = "70,,";
    const std::string text = save.dump();
    save["m_ScoresByLevelStrings"][0] = "1234,5,6" + std::string(FileStore::kMaxFileBytes - 1024 - text.size(), ',');
    Write("pi4.txt", save.dump());

    // As under a limit of memory.
    RefuseBlocks(IsTooLarge);
    Restart();
    RefuseBlocks(nullptr);
    EXPECT_EQ(Profile().GetGold(), kGold);
    EXPECT_EQ(Profile().GetScoresByLevel(1, GameMode::NORMAL), 1234);
    EXPECT_EQ(Profile().GetScoresByLevel(1, GameMode::HARD), 5);
    EXPECT_EQ(Profile().GetScoresByLevel(1, GameMode::CRAZY), 6);
    EXPECT_EQ(Profile().GetScoresByLevel(2, GameMode::NORMAL), 70);
    EXPECT_EQ(Profile().GetScoresByLevel(2, GameMode::HARD), 0);
    EXPECT_EQ(Saved()["m_ScoresByLevelStrings"][0], "1234,5,6");
}

TEST_F(LongSave, TheEarliestThousandPurchasesOfEachPackAreKept) {
    constexpr int kPack = 3;
    Boot();
    const std::string product = Catalogue().GetIAPPackByID(kPack)->productID;
    const std::string other = Catalogue().GetIAPPackByID(1)->productID;
    const ordered_json save = Saved();
    const auto bought = [](size_t buys, auto pack, auto first) {
        std::vector<decltype(pack)> list(buys + 2, pack);
        list.front() = list.back() = first;
        return list;
    };

    // Pack 1 bought before and after a run of pack 3, each with its product, and the points of some granted.
    ordered_json edited = save;
    edited["m_BoughtPack"] = bought(1500, kPack, 1);
    edited["m_BoughtProducts"] = bought(1500, product, other);
    edited["m_ExecutedPack"] = {1501, 1, 1501, -1, 1502};
    Write("pi4.txt", edited.dump());
    Restart();
    ordered_json saved = Saved();
    EXPECT_EQ(saved["m_BoughtPack"], bought(1000, kPack, 1));
    EXPECT_EQ(saved["m_BoughtProducts"], bought(1000, product, other));
    // Moved along with their purchases, then the others in order as their points are granted.
    std::vector<int> granted{1001, 1, 0};
    for (int place = 2; place < 1001; ++place) granted.push_back(place);
    EXPECT_EQ(saved["m_ExecutedPack"], granted);

    // Millions of one pack, from a save that kept no products.
    edited = save;
    edited["m_BoughtPack"] = std::vector<int>(2'000'000, kPack);
    Write("pi4.txt", edited.dump());
    Restart();
    saved = Saved();
    EXPECT_EQ(saved["m_BoughtPack"], std::vector<int>(1000, kPack));
    EXPECT_EQ(saved["m_BoughtProducts"].size(), 1000);
    EXPECT_EQ(saved["m_ExecutedPack"].size(), 1000);
}

TEST_F(LongSave, MillionsOfEntriesOrLevelsCostLittleToStart) {
    Boot();
    const ordered_json save = Saved();
    constexpr int kFileGold = 1111;
    constexpr int kCopyGold = 2222;
    ordered_json copy = save;
    copy["m_Gold"] = kCopyGold;
    nlohmann::json settings = nlohmann::json::parse(Read("settings.json"));
    settings[PlayerProfile::kCopyKey] = copy.dump();
    Write("settings.json", settings.dump());
    const auto nested = [](size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    struct Case {
        const char* name;
        std::function<std::string(ordered_json&)> edit;
        int loads;
    };
    const Case cases[] = {
        {"5.2 million empty products",
         [](ordered_json& edited) {
             edited["m_BoughtProducts"] = std::vector<std::string>(5'200'000);
             return edited.dump();
         },
         kFileGold},
        {"3 million empty skills",
         [](ordered_json& edited) {
             edited["m_Skills"] = std::vector<ordered_json>(3'000'000, ordered_json::object());
             return edited.dump();
         },
         kFileGold},
        {"a quest of 5 million parameters",
         [](ordered_json& edited) {
             edited["m_DailyQuests"][0]["subParameters"] = std::vector<int>(5'000'000, 1);
             return edited.dump();
         },
         kFileGold},
        {"a million keys of no record",
         [](ordered_json& edited) {
             std::string keys = "{";
             for (int key = 0; key < 1'000'000; ++key) keys += fmt::format(R"("k{}":1,)", key);
             return keys + edited.dump().substr(1);
         },
         kFileGold},
        // As deep as any part of it, kept or not, is no profile: it is set aside, and the copy loaded.
        {"skills nested 7.8 million lists deep",
         [&](ordered_json& edited) {
             edited["m_Skills"] = "skills";
             std::string text = edited.dump();
             text.replace(text.find(R"("skills")"), 8, nested(7'800'000));
             return text;
         },
         kCopyGold},
        {"an unknown key nested 7.8 million lists deep",
         [&](ordered_json& edited) {
             edited["k"] = "k";
             std::string text = edited.dump();
             text.replace(text.find(R"("k")", text.find(R"("k":)") + 3), 3, nested(7'800'000));
             return text;
         },
         kCopyGold},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        fs::remove_all(folder / "pi4.txt.unreadable");
        ordered_json edited = save;
        edited["m_Gold"] = kFileGold;
        Write("pi4.txt", test.edit(edited));
        ASSERT_LT(Read("pi4.txt").size(), FileStore::kMaxFileBytes);
        EXPECT_EQ(RefusedBlocksOfARestart(), 0);
        EXPECT_EQ(Profile().GetGold(), test.loads);
        EXPECT_EQ(fs::exists(folder / "pi4.txt.unreadable"), test.loads == kCopyGold);
        Quit();
        Write("settings.json", settings.dump());
    }
}

TEST_F(LongSave, TheCopyIsReadOnlyWhenItMayBeLoaded) {
    Boot();
    ordered_json save = Saved();
    save["m_Gold"] = 1111;
    Write("pi4.txt", save.dump());
    Restart();
    // A copy that the next load finds in the settings, and that no save has replaced.
    ordered_json copy = save;
    copy["m_Gold"] = 2222;
    copy["m_BoughtPack"] = std::vector<int>(2'000'000, 3);
    Platform::Settings().SetString(PlayerProfile::kCopyKey, copy.dump());

    // The load asks for no block the size of the copy.
    refusedBlocks = 0;
    RefuseBlocks(IsOver<size_t{1} << 20>);
    ProfileManager::Instance()->InitProfile();
    RefuseBlocks(nullptr);
    EXPECT_EQ(refusedBlocks, 0);
    EXPECT_EQ(Profile().GetGold(), 1111);

    // Marked as newer, it is read, and loaded.
    copy["m_SaveCount"] = 1000;
    Platform::Settings().SetString(PlayerProfile::kCopyKey, copy.dump());
    Platform::Settings().SetInt(PlayerProfile::kCopyIsNewerKey, 1);
    ProfileManager::Instance()->InitProfile();
    EXPECT_EQ(Profile().GetGold(), 2222);
}

TEST_F(LongSave, ASaveTooBigToReadBackFailsAndLeavesTheOlderOne) {
    Boot();
    Play("menu");
    ASSERT_TRUE(WaitUntil([] { return !Profile().m_IsSaveDue && Profile().m_SaveCooldownTime <= 0; }, 20));
    Profile().AddGold(600 - Profile().GetGold());
    Profile().SaveDataToLocal(false);
    Platform::Settings().Flush();
    const std::string older = Read("pi4.txt");
    const std::string olderCopy = nlohmann::json::parse(Read("settings.json"))[PlayerProfile::kCopyKey];

    // Only play in memory could make such a document; no file that is read can.
    Profile().SavePvpName(std::string(FileStore::kMaxFileBytes, 'x'));
    Profile().AddGold(100);
    Profile().SaveDataToLocal(false);
    Step();
    EXPECT_EQ(Notice(), FormatText(GameText(820), folder.string()));
    EXPECT_EQ(Read("pi4.txt"), older);
    // The settings go on being saved, with the older copy in them.
    Platform::Settings().SetInt("PlayCount", 7);
    Platform::Settings().Flush();
    const nlohmann::json stored = nlohmann::json::parse(Read("settings.json"));
    EXPECT_EQ(stored.value("PlayCount", 0), 7);
    EXPECT_EQ(stored.value(PlayerProfile::kCopyKey, ""), olderCopy);

    Restart();
    EXPECT_EQ(Profile().GetGold(), 600);
}

}  // namespace
}  // namespace q7
