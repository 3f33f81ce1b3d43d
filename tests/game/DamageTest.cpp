#include "data/profile/PlayerProfile.h"
#include "engine/platform/FileSettingsStore.h"
#include "engine/scene/Assets.h"
#include "game/Endurance.h"
#include "support/GameTest.h"

namespace q7 {
namespace {

constexpr int kShards = 8;
constexpr int kSavedGold = 123456;
constexpr const char* kSave = "/pi4.txt";

/// Each shard starts the game over and over, with one input damaged each time.
class Damage : public GameTest, public testing::WithParamInterface<int> {
protected:
    static int Rounds() { return ShortOrLong(6, 10000 / 4 / kShards + 1); }

    void SetUp() override {
        GameTest::SetUp();
        m_Random.seed(GetParam());
        Boot();
        Play("loadout 3 3 3 17\nmenu");
        Profile().AddGold(kSavedGold - Profile().GetGold());
        Quit();
        good = fakes.files->files;
    }

    size_t Below(size_t count) { return m_Random() % count; }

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
                text.replace(digit, 1, kValues[1 + Below(4)]);
            } else if (colon != std::string::npos) {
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

private:
    std::mt19937 m_Random;
};

TEST_P(Damage, ToTheSaveFallsBackOnItsCopy) {
    for (int round = 0; round < Rounds() && !HasFailure(); ++round) {
        auto files = good;
        files[kSave] = Mutated(files[kSave]);
        SCOPED_TRACE(files[kSave]);
        StartWith(files);
        if (!PlayerProfile::FromJsonString(files[kSave])) {
            EXPECT_EQ(Profile().GetGold(), kSavedGold);
        }
        EXPECT_GE(Profile().GetGold(), 0);
        EXPECT_EQ(Log::TakeErrors(), std::vector<std::string>());
    }
}

TEST_P(Damage, ToTheSettingsLeavesTheSave) {
    for (int round = 0; round < Rounds() && !HasFailure(); ++round) {
        auto files = good;
        std::string& settings = files[std::string(FileSettingsStore::kPath)];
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
        for (const auto& [address, body] : replies) fakes.http->replies[address].body = Below(2) ? Mutated(body) : body;
        fakes.http->replies["http://s/time"].headers = {{"date", Mutated("Mon, 10 Mar 2025 12:00:00 GMT")}};
        StartWith(files);
        EXPECT_EQ(Profile().GetGold(), kSavedGold);
        EXPECT_EQ(Log::TakeErrors(), std::vector<std::string>());
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, Damage, testing::Range(0, ShortOrLong(2, kShards)));

}  // namespace
}  // namespace q7
