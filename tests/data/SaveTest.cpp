/*
 * Loads and saves the player's profile against files held in memory, so that a test can damage the
 * save, refuse its writes or fill the disk. Each test starts on a booted game with a new player.
 * It then changes the text of the save or the profile, loads or saves through the profile manager,
 * and compares the profile with the file. The settings hold a second copy of the save, and several
 * tests turn on which of the two is loaded.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "data/profile/ProfileManager.h"
#include "progression/quests/BaseQuest.h"
#include "support/GameTest.h"

namespace q7 {
namespace {

using nlohmann::ordered_json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class SaveTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The start itself writes the new player's document, so tests can read File() before they
        // save anything.
        Boot();
    }

    // Looking the file up creates an empty one if it is missing, so a test of a deleted file must
    // not call this after erasing it.
    std::string& File() { return fakes.files->files["/pi4.txt"]; }

    // Loads within the running game, without a restart. Only the file is replaced: the copy in the
    // settings stays as the last save left it.
    void LoadFile(std::string document) {
        File() = std::move(document);
        ProfileManager::Instance()->InitProfile();
    }

    /// Loads the present profile with some keys replaced.
    void LoadWith(const char* changes) {
        ordered_json document = ordered_json::parse(Profile().ToJsonString());
        // Replaces whole top-level values without merging into them, and adds keys that the
        // document lacks.
        document.update(ordered_json::parse(changes));
        LoadFile(document.dump());
    }

    void SaveWithGold(int gold) {
        Profile().m_Gold = gold;
        Profile().SaveDataToLocal(false);
    }
};

// The keys in the order they were written, which ordered_json keeps; a plain json would sort them
// and hide a change of order.
std::vector<std::string> KeysOf(const ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& entry : object.items()) keys.push_back(entry.key());
    return keys;
}

TEST_F(SaveTest, NewPlayerDocumentHasTheFixedFormat) {
    EXPECT_THAT(
        File(),
        StartsWith(
            R"({"IsNewPlayer":true,"PLAYER_INFO_PATH":"PI","m_FacebookID":"-1","m_FacebookName":"","m_Gold":500,)"));
    EXPECT_THAT(
        File(),
        HasSubstr(R"("m_AdsSpinRefill":{"m_TimeForRefill":20,"m_MaxVlue":1,"m_CurrentValue":1,"m_DefaultValue":1,)"
                  R"("m_LastTimeChange":"03/10/2025 12:00:00","m_TimeToNextAdd":0,"m_KeyValue":"AdsSpinTime",)"
                  R"("m_KeyTime":"LastTimeAddAdsSpinTime"})"));
    EXPECT_THAT(
        File(),
        HasSubstr(R"("m_SubShips":[{"id":1,"level":1,"maxLevel":40,"piece":0,"rank":1,"partType":1},{"id":2,)"));
    EXPECT_EQ(Platform::Settings().GetString("SuperFetch"), File());

    const auto document = ordered_json::parse(File());
    // Counts top-level keys only, so a field added to or taken from the profile's document changes
    // this number.
    EXPECT_EQ(document.size(), 95u);
    const std::vector<std::string> keys = KeysOf(document);
    EXPECT_THAT(std::vector(keys.end() - 2, keys.end()), ElementsAre("IsSavedDataToCloud", "m_SaveCount"));
    EXPECT_EQ(document["m_StarByLevelStrings"], std::vector<std::string>(50, "000000000"));
    EXPECT_EQ(document["m_ScoresByLevelStrings"], std::vector<std::string>(50, "0,0,0"));
    EXPECT_THAT(
        KeysOf(document["m_MainQuests"][0]),
        ElementsAre("targetID", "targetNumber", "collected", "descriptionID", "isSuccess", "isSuccessLast", "isClaimed",
                    "rewards", "subID", "level", "isMainQuest", "inUserID", "id", "rank", "subParameters", "title"));
}

TEST_F(SaveTest, RoundTripKeepsAnyText) {
    Profile().m_pvp_name = "\"\\uabcd\n\t\x01\x7f é 戦 🚀";
    Profile().SetStar(1, true, 3, GameMode::HARD);
    Profile().SetScoresByLevel(50, GameMode::CRAZY, 1234567.5);
    const std::string text = Profile().ToJsonString();
    // Everything outside printable ASCII is escaped with capital hex digits, and the rocket,
    // U+1F680, takes the pair D83D DE80. The backslash before uabcd is doubled, or reading it back
    // would turn it into one character.
    EXPECT_THAT(text, HasSubstr(R"("\"\\uabcd\n\t\u0001\u007F \u00E9 \u6226 \uD83D\uDE80")"));
    // The one star set shows at index 4 of its nine characters, after two levels that are still
    // all zeros.
    EXPECT_THAT(text, HasSubstr(R"("000000000","000000000","000010000")"));

    const auto read = PlayerProfile::FromJsonString(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->m_pvp_name, Profile().m_pvp_name);
    EXPECT_EQ(read->ToJsonString(), text);

    // A lone 0xFF is not valid UTF-8. The save must still be readable, though the name need not
    // come back the same.
    Profile().m_pvp_name = "broken \xff";
    EXPECT_TRUE(PlayerProfile::FromJsonString(Profile().ToJsonString()));
}

TEST_F(SaveTest, NoCutDocumentPassesForAProfile) {
    const std::string whole = File();
    // Stops one short of the full length, since the whole document is the one prefix that must be
    // accepted.
    for (size_t length = 0; length < whole.size(); ++length) {
        ASSERT_FALSE(PlayerProfile::FromJsonString(whole.substr(0, length))) << length;
    }
}

TEST_F(SaveTest, UnreadableFileIsKeptAndTheCopyLoaded) {
    // Puts 777 in the settings' copy too, so that finding 777 after a damaged load shows that the
    // copy was used.
    SaveWithGold(777);
    const std::string cut = File().substr(0, 900);
    ordered_json lacking = ordered_json::parse(File());
    lacking.erase("m_MainShips");
    // Covers text that is no JSON, the wrong type at the top or within, a number too big for an
    // int, lists nested 100000 deep, good JSON that lacks needed keys, and a file one byte over
    // the limit. The length of 11 is given because the text holds a zero byte, where a plain
    // literal would end.
    for (const std::string& damaged :
         {cut, std::string("\xff\0\x01 garbage", 11), std::string("[1]"), std::string("{}"),
          std::string(R"({"m_Gold":"rich"})"), std::string(R"({"m_Gold":1e30})"), std::string(R"({"m_MainShips":[7]})"),
          std::string(100000, '['), std::string(R"({"IsNewPlayer":true})"),
          std::string(R"({"m_Gold":5,"m_Diamond":0,"m_IndexLevelPass":0})"), lacking.dump(),
          std::string(FileStore::kMaxFileBytes + 1, ' ')}) {
        // Each case on its own: what was kept before stays, and only so many are kept.
        std::erase_if(fakes.files->files,
                      [](const auto& file) { return file.first.starts_with("/pi4.txt.unreadable"); });
        LoadFile(damaged);
        EXPECT_EQ(Profile().m_Gold, 777) << damaged.substr(0, 40);
        EXPECT_EQ(fakes.files->files["/pi4.txt.unreadable"], damaged);
    }
    // An empty file counts as damaged and gives the copy, whereas a missing one, below, means a
    // new player.
    LoadFile("");
    EXPECT_EQ(Profile().m_Gold, 777);

    fakes.files->files.erase("/pi4.txt");
    ProfileManager::Instance()->InitProfile();
    EXPECT_EQ(Profile().m_Gold, 500) << "a deleted file starts the player over";
}

TEST_F(SaveTest, FileThatCannotBeWrittenStaysWholeAndTheNewerCopyWins) {
    SaveWithGold(600);
    const std::string lastGood = File();
    fakes.files->unwritable = {"/pi4.txt"};
    SaveWithGold(700);
    // One refused save is enough to bring the count to 3.
    EXPECT_EQ(Profile().m_SaveTimeFail, 3);
    EXPECT_EQ(File(), lastGood);

    Restart();
    EXPECT_EQ(Profile().m_Gold, 700);

    fakes.files->unwritable.clear();
    SaveWithGold(800);
    // The copy holds 800 from the later save, yet the older file is loaded: once a save reaches
    // the file, the copy no longer goes before it.
    LoadFile(lastGood);
    EXPECT_EQ(Profile().m_Gold, 600) << "the file rules again";
}

TEST_F(SaveTest, OldAndDamagedValuesAreMended) {
    LoadWith(
        R"({"m_Gold":42, "m_Achievements":[2,0,0,0,0,0], "m_PreBoosters":null, "m_SubShips":[], "m_DailyQuests":null,
                 "m_Skills":[{"id":9,"level":5},{"id":99,"level":2}], "m_Cards":[{"id":3,"level":1},{"id":77,"level":9}],
                 "m_StarByLevelStrings":["11"], "m_ScoresByLevelStrings":["x,2.5"], "m_sTotalPlayTime":"1,5",
                 "m_sDailyGiftTime":"10.03.2025", "m_CurrentUsingParts":[2], "m_Unknown":1})");
    const PlayerProfile& profile = Profile();
    // The copy still holds 500, so 42 shows that the file was mended and not set aside.
    EXPECT_EQ(profile.m_Gold, 42);
    // A short list keeps its six values and is filled up with ones, but m_CurrentUsingParts, also
    // too short, loses its 2 and starts again as 1, 1, 1.
    EXPECT_THAT(profile.m_Achievements, ElementsAre(2, 0, 0, 0, 0, 0, 1, 1, 1));
    EXPECT_THAT(profile.m_PreBoosters, ElementsAre(1, 1, 1, 1));
    EXPECT_THAT(profile.GetSubShipIDs(), ElementsAre(1, 2));
    EXPECT_THAT(profile.m_CurrentUsingParts, ElementsAre(1, 1, 1));
    EXPECT_EQ(profile.GetDailyQuests().size(), 4u);
    EXPECT_EQ(profile.GetSkillByID(9), nullptr);
    EXPECT_EQ(profile.GetCardByID(3).size(), 3u);
    ASSERT_NE(profile.GetSkillByID(99), nullptr);
    EXPECT_EQ(profile.GetSkillValueByID(99), 0);
    EXPECT_EQ(profile.GetTotalStar(), 2);
    // The unreadable "x" before the comma does not spoil the score after it.
    EXPECT_EQ(profile.GetScoresByLevel(1, GameMode::HARD), 2.5);
    EXPECT_EQ(profile.GetTotalPlayTime(), 0);
    EXPECT_TRUE(profile.IsLoginInNewDay(Platform::Now()));
}

TEST_F(SaveTest, CooldownPutsSavesOffButQuittingDoesNot) {
    // Lets the wait that follows the start's own save run out, so that the next selection is saved
    // at once.
    Wait(5.1f);
    ProfileManager::Instance()->SelectMainPart(2);
    Profile().AddGold(1);
    ProfileManager::Instance()->SelectSubPart(2);
    ProfileManager::Instance()->SelectShieldPart(2);
    EXPECT_THAT(File(), HasSubstr(R"("m_CurrentUsingParts":[2,1,1])"));
    Wait(4.8f);
    EXPECT_THAT(File(), HasSubstr(R"("m_CurrentUsingParts":[2,1,1])")) << "five seconds pass first";
    // Makes 5.1 seconds since the save, just past the five, and the selections put off are written
    // together.
    Wait(0.3f);
    EXPECT_THAT(File(), HasSubstr(R"("m_CurrentUsingParts":[2,2,2])")) << "without another save to carry it";
    const std::string saved = File();
    Wait(6);
    EXPECT_EQ(File(), saved) << "and once";

    Profile().AddGold(1);
    ProfileManager::Instance()->SelectSubPart(1);
    Restart();
    // The 500 of a new player and the two single coins added above.
    EXPECT_EQ(Profile().m_Gold, 502);
}

TEST_F(SaveTest, AvatarPathRefusesIdsThatLeaveTheCache) {
    EXPECT_EQ(ProfileManager::GetAvatarFilePathFromFacebookID("a-12"), "/cache/a-12.png");
    // Joined to the cache folder, this id would give /cache/../pi4.png, which lies outside it.
    EXPECT_EQ(ProfileManager::GetAvatarFilePathFromFacebookID("../pi4"), "");
}

TEST_F(SaveTest, AFullDiskLeavesTheLastGoodSave) {
    SaveWithGold(600);
    // Restarts while there is still room, so that the save of 600 is complete before the disk
    // fills.
    Restart();
    fakes.files->diskFull = true;
    SaveWithGold(700);
    Restart();
    // Unlike when the file alone cannot be written, the 700 is not found in the settings' copy
    // either, and the game goes back to 600.
    EXPECT_EQ(Profile().m_Gold, 600);
}

}  // namespace
}  // namespace q7
