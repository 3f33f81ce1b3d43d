#include <gmock/gmock.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "data/catalogue/GameData.h"
#include "data/profile/ProfileManager.h"
#include "engine/platform/FileSettingsStore.h"
#include "game/Endurance.h"
#include "menus/common/MenuKeys.h"
#include "support/GameTest.h"

namespace q7 {
namespace {

using nlohmann::ordered_json;
using Pointer = ordered_json::json_pointer;

constexpr const char* kSave = "/pi4.txt";
/// The refill units, by the setting in which each keeps its value.
const std::pair<const char*, TimeRefillUnit PlayerProfile::*> kUnits[] = {
    {"LifeTime", &PlayerProfile::m_LifeRefill},
    {"SpinTime", &PlayerProfile::m_FreeSpinRefill},
    {"AdsSpinTime", &PlayerProfile::m_AdsSpinRefill},
    {"NormalBoxTime", &PlayerProfile::m_FreeNormalBoxRefill},
    {"AdsNormalBoxTime", &PlayerProfile::m_AdsNormalBoxRefill}};
/// Numbers that name something rather than count it: any value is theirs to hold.
const std::set<std::string> kNames{"id",
                                   "id2",
                                   "id3",
                                   "item",
                                   "targetID",
                                   "descriptionID",
                                   "subID",
                                   "inUserID",
                                   "subParameters",
                                   "_SaleIDCurrent",
                                   "m_CurrentUsingParts",
                                   "m_DefaultUsingParts",
                                   "m_BoughtPack",
                                   "m_ExecutedPack",
                                   "m_ClaimedOnlineReward",
                                   "m_ClaimedVip"};
/// Numbers that are saved as texts.
const std::set<std::string> kNumberTexts{"m_win_rate_string",    "m_pvp_lose_string", "m_pvp_win_string",
                                         "m_sCurrentOnlineTime", "m_sTotalPlayTime",  "m_ScoresByLevelStrings"};

/// A save with every list filled, each number of which is set in turn to the limits of an int and to negative values,
/// in the profile and in the settings of the refill units. Each edited save must load, show the map and fly a level,
/// with no undefined behaviour (the sanitizer build stops at the first) and no logged error, and the number must come
/// back within its meaning.
class EditedSave : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Boot();
        Play("loadout 3 3 3 17\ngive skill 1 3\ngive skill 13 5\nmenu");
        PlayerProfile& profile = Profile();
        for (int level = 1; level <= 5; ++level) profile.PassedLevel(level);
        profile.SetStar(0, true, 1, GameMode::NORMAL);
        profile.SetScoresByLevel(1, GameMode::NORMAL, 1234);
        profile.UnlockCard(1, 1);
        profile.AddIAPBought(*Catalogue().GetIAPPackByID(1));
        profile.ClaimOnlineReward(1);
        profile.m_ClaimedVip.push_back(1);
        profile.SetDefaultParts(2, 2, 2);
        profile.AddMainShipPiece(4, 3);
        profile.ConsumeLife(1);
        Quit();
        good = fakes.files->files;
    }

    /// Every number of the document, once for each list of like records.
    static std::vector<Pointer> Numbers(const ordered_json& node, const Pointer& at = Pointer()) {
        std::vector<Pointer> found;
        if (node.is_number() || (node.is_string() && kNumberTexts.contains(Key(at)))) found.push_back(at);
        if (node.is_object()) {
            for (const auto& [key, value] : node.items())
                std::ranges::move(Numbers(value, at / key), back_inserter(found));
        }
        if (node.is_array()) {
            const bool isPlain = !node.empty() && node[0].is_number();
            const size_t entries = isPlain && node.size() <= 9 ? node.size() : std::min<size_t>(node.size(), 1);
            for (size_t i = 0; i < entries; ++i) std::ranges::move(Numbers(node[i], at / i), back_inserter(found));
        }
        return found;
    }

    /// The name of the field, for an element of a list the list's.
    static std::string Key(const Pointer& at) {
        for (Pointer rest = at; !rest.empty(); rest = rest.parent_pointer()) {
            const std::string& key = rest.back();
            if (key.empty() || !std::isdigit(static_cast<unsigned char>(key[0]))) return key;
        }
        return {};
    }

    /// Up to the map, with `files` in the data folder.
    void StartWith(const decltype(FakeFileStore::files)& files) {
        Quit();
        fakes.files->files = files;
        Restart();
        Play("menu");
    }

    void Fly() { Play("level 1\nautopilot on\nwait 8\nautopilot off\nmenu"); }

    /// The saved number, or its text, as a number.
    static double Number(const ordered_json& node) {
        return node.is_string() ? std::strtod(node.get<std::string>().c_str(), nullptr) : node.get<double>();
    }

    decltype(FakeFileStore::files) good;
};

constexpr int kShards = 3;
constexpr std::string_view kLargest = "2147483647";
/// For the numbers that are saved as texts only.
constexpr std::string_view kHuge = "1e308";

std::vector<std::string_view> Values() {
    std::vector<std::string_view> values{kLargest, "-1", kHuge};
    if (ShortOrLong(false, true)) values.push_back("-2147483648");
    return values;
}

/// One value, with the numbers dealt over the shards.
class EditedNumbers : public EditedSave, public testing::WithParamInterface<std::tuple<std::string_view, int>> {};

TEST_P(EditedNumbers, AreHeldToTheirMeaning) {
    const auto [value, shard] = GetParam();
    // Flying takes the longest: the short form flies with the largest int only.
    const bool flies = ShortOrLong(value == kLargest, true);
    const ordered_json document = ordered_json::parse(good[kSave]);
    const std::vector<Pointer> numbers = Numbers(document);
    ASSERT_GT(numbers.size(), 100u);

    for (size_t i = static_cast<size_t>(shard); i < numbers.size() && !HasFailure(); i += kShards) {
        const Pointer& at = numbers[i];
        const std::string key = Key(at);
        const bool isText = document[at].is_string();
        if (!isText && value == kHuge) continue;
        ordered_json edited = document;
        edited[at] = isText ? ordered_json(value) : ordered_json::parse(value);
        auto files = good;
        files[kSave] = edited.dump();
        SCOPED_TRACE(at.to_string() + " = " + std::string(value));
        StartWith(files);
        const ordered_json loaded = ordered_json::parse(Profile().ToJsonString());
        if (!kNames.contains(key) && loaded.contains(at)) {
            const double number = Number(loaded[at]);
            EXPECT_GE(number, 0);
            // The texts are seconds and scores; the seconds have gone on counting since the start.
            EXPECT_LE(number, isText ? 1e12 + 60 : 1e9);
        }
        if (flies) Fly();
        ASSERT_EQ(Log::TakeErrors(), std::vector<std::string>());
    }
}

INSTANTIATE_TEST_SUITE_P(Values, EditedNumbers,
                         testing::Combine(testing::ValuesIn(Values()), testing::Range(0, kShards)));

TEST_F(EditedSave, RefillValuesInTheSettingsAreHeld) {
    for (const char* value : {"2147483647", "-1", "-2147483648"}) {
        for (const auto& [unit, member] : kUnits) {
            auto files = good;
            std::string& settings = files[std::string(FileSettingsStore::kPath)];
            ordered_json stored = ordered_json::parse(settings);
            stored[unit] = ordered_json::parse(value);
            settings = stored.dump();
            SCOPED_TRACE(std::string(unit) + " = " + value);
            StartWith(files);
            Fly();
            ASSERT_EQ(Log::TakeErrors(), std::vector<std::string>());
            const int held = (Profile().*member).GetCurrentValue();
            EXPECT_GE(held, 0);
            EXPECT_LE(held, 1'000'000'000);
        }
    }
}

TEST_F(EditedSave, PieceOffersInTheSettingsAreHeld) {
    for (const char* value : {"2147483647", "-1", "-2147483648"}) {
        auto files = good;
        std::string& settings = files[std::string(FileSettingsStore::kPath)];
        ordered_json stored = ordered_json::parse(settings);
        ordered_json offer = ordered_json::parse(stored["key_main_selling"].get<std::string>());
        offer["amount"] = offer["price"] = ordered_json::parse(value);
        stored["key_main_selling"] = offer.dump();
        settings = stored.dump();
        SCOPED_TRACE(value);
        StartWith(files);
        const DevicePiecePackage& held = ProfileManager::Instance()->GetSellingDevicePiecePack().at(0);
        EXPECT_THAT(held.amount, testing::AllOf(testing::Ge(0), testing::Le(1'000'000'000)));
        EXPECT_THAT(held.price, testing::AllOf(testing::Ge(0), testing::Le(1'000'000'000)));
    }
}

// Each list is filled with copies of its first entry. The start must stay quick however long it is, and the lists come
// back no longer than play makes them: a level, an achievement, a part or a claim once, a purchase far fewer times
// than anyone buys.
TEST_F(EditedSave, LongListsAreHeldToWhatPlayMakes) {
    const ordered_json document = ordered_json::parse(good[kSave]);
    const auto played = [&](const char* key) { return document[key].size(); };
    constexpr size_t kMostPurchases = 100'000;
    const struct {
        const char* key;
        size_t copies;
        size_t most;
    } cases[] = {
        {"m_StarByLevelStrings", 1'000'000, PlayerProfile::LevelMax},
        {"m_ScoresByLevelStrings", 100'000, PlayerProfile::LevelMax},
        {"m_SelectedGameModeList", 100'000, PlayerProfile::LevelMax},
        {"m_Achievements", 100'000, PlayerProfile::kAchievements},
        {"m_CompletedAchievements", 100'000, PlayerProfile::kAchievements},
        {"m_CurrentUsingParts", 100'000, 3},
        {"m_DefaultUsingParts", 100'000, 3},
        {"m_PreBoosters", 100'000, 4},
        {"m_SuperPreBooster", 100'000, 2},
        {"m_MainShips", 100'000, played("m_MainShips")},
        {"m_SubShips", 100'000, played("m_SubShips")},
        {"m_CorePowers", 100'000, played("m_CorePowers")},
        {"m_Skills", 100'000, played("m_Skills")},
        {"m_Cards", 100'000, played("m_Cards")},
        {"m_DailyQuests", 10'000, 5},
        {"m_MainQuests", 10'000, 3},
        {"m_ClaimedOnlineReward", 100'000, played("m_ClaimedOnlineReward")},
        {"m_ClaimedVip", 100'000, played("m_ClaimedVip")},
        {"m_ExecutedPack", 100'000, played("m_ExecutedPack")},
        {"m_BoughtPack", 2'000'000, kMostPurchases},
    };
    for (const auto& [key, copies, most] : cases) {
        SCOPED_TRACE(key);
        ordered_json edited = document;
        ASSERT_FALSE(edited[key].empty());
        edited[key] = ordered_json::array();
        for (size_t copy = 0; copy < copies; ++copy) edited[key].push_back(document[key][0]);
        auto files = good;
        files[kSave] = edited.dump();
        StartWith(files);
        const ordered_json loaded = ordered_json::parse(Profile().ToJsonString());
        EXPECT_LE(loaded[key].size(), most);
        EXPECT_LE(Profile().GetTotalStar() - Profile().m_OffsetStar, 9 * PlayerProfile::LevelMax);
        ASSERT_EQ(Log::TakeErrors(), std::vector<std::string>());
    }
}

TEST_F(EditedSave, AFinishedCampaignOpensEveryLevelOfTheMap) {
    for (const int passed : {50, INT_MAX}) {
        ordered_json edited = ordered_json::parse(good[kSave]);
        edited["m_IndexLevelPass"] = passed;
        auto files = good;
        files[kSave] = edited.dump();
        StartWith(files);
        EXPECT_EQ(Profile().GetLevelPass(), PlayerProfile::LevelMax);
        for (int level = 1; level < PlayerProfile::LevelMax; ++level) {
            EXPECT_EQ(Platform::Settings().GetInt(MenuKey::kNodeSeen + std::to_string(level)), 1) << level;
        }
    }
}

}  // namespace
}  // namespace q7
