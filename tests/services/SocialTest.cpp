/*
 * These tests open the social popups of a game running on fakes, hand them results as a server or
 * friend list would, and read back the texts, sprites and rows on screen. Each test calls the
 * popups' completion handlers itself, so the order of arrival and the odd values are under its
 * control. Frames pass only through Step and the calls built on it, so a picture or a destroyed
 * object must be given frames before it is checked. The last test leaves the popups aside and
 * counts the uses that image loaders hold on a shared sprite.
 */
#include "data/catalogue/GameData.h"
#include "data/profile/ProfileManager.h"
#include "services/ServicesTest.h"
#include "services/social/FlagManager.h"
#include "services/social/MyImageLoader.h"
#include "services/social/PopupBossRank.h"
#include "services/social/PopupGameRankingBoard.h"
#include "services/social/PopupInviteFriends.h"
#include "services/social/PopupRankingBoard.h"
#include "services/social/RankingRows.h"

namespace q7 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using Social = ServicesTest;

// The two lists are given the same users, so any difference between the pages comes from the
// board's own filter.
TEST_F(Social, TheStarBoardSortsFiltersAndForgetsItsRows) {
    BootToMenu();
    FlagManager::SaveCountryCode("de");
    FlagManager::Instance()->LoadData();
    const auto board = Open<PopupGameRankingBoard>(UIID::GAME_RANKING_BOARD);
    EXPECT_THAT(Texts(board->Self().Find("MyRow")), ElementsAre("...", "Need to login Facebook", "Endless 0", "0"));

    // The first number ranks the rows and the second breaks ties: Cy leads with 40 although 5 is
    // the lowest endless score shown beside a full one, and Bo passes Ada at 30 by 200 to 100. The
    // two entries with 99 and 98 would lead the list if they were not dropped. Di has no country
    // and still belongs on the global page.
    const std::vector<GameRankUserJson> users{
        {"1", 0, "Ada", 30, 100, "de"},   {"2", 0, "Bo", 30, 200, "fr"},
        {"-1", 0, "Nobody", 99, 0, "de"}, {"3", 0, "Cy", 40, 5, "de"},
        {"4", 0, "Di", 1, 0, ""},         {"12345", 0, "Need to login Facebook", 98, 0, "de"}};
    board->OnGetGlobalRankingComplete(users);
    board->OnGetNationRankingComplete(users);
    EXPECT_THAT(Texts(board->Self().Find("GlobalPage")),
                ElementsAre("1ST", "Cy", "Endless 5", "40", "2ND", "Bo", "Endless 200", "30", "3RD", "Ada",
                            "Endless 100", "30", "4TH", "Di", "Endless 0", "1"));
    // The saved country is "de", so Bo from "fr" and Di with no country are left out here, and the
    // places are counted afresh: Ada is 3RD globally but 2ND in this list.
    Tap(board, "CurrentTab");
    EXPECT_THAT(Texts(board->Self().Find("CurrentPage/Rows")),
                ElementsAre("1ST", "Cy", "Endless 5", "40", "2ND", "Ada", "Endless 100", "30"));

    // On this board a list that failed to arrive shows the same notice as an empty one. The duel
    // board below treats the two differently.
    board->OnGetNationRankingComplete(std::nullopt);
    EXPECT_TRUE(board->Self().Find("CurrentPage/Empty")->IsActive());
    Tap(board, "Close");
    EXPECT_FALSE(IsOpen(UIID::GAME_RANKING_BOARD));
    // The reference taken before closing still reaches the popup's objects, which is how the test
    // can see that the rows are gone and would not pile up at the next opening.
    EXPECT_THAT(board->Self().Find("GlobalPage/Rows")->Children(), IsEmpty());
}

// The language is loaded before the board opens, so the texts are right from the first display. No
// country code is saved in this test, which is why the country reads as unknown.
TEST_F(Social, TheOwnRowAndTheCountrySpeakThePlayersLanguage) {
    BootToMenu();
    Catalogue().LoadGameText(LANGUAGE_ID::FR);
    const auto board = Open<PopupGameRankingBoard>(UIID::GAME_RANKING_BOARD);
    EXPECT_THAT(Texts(board->Self().Find("MyRow")), ElementsAre("...", "Connectez-vous à Facebook", "Sans fin 0", "0"));
    Tap(board, "CurrentTab");
    EXPECT_THAT(Texts(board->Self().Find("CurrentPage")), Contains("inconnu"));
}

TEST_F(Social, TheDuelBoardCopesWithOddEntries) {
    BootToMenu();
    const auto board = Open<PopupRankingBoard>(UIID::RANKING_BOARD);
    // Scores arrive as text. The one that is no number, "many", sorts below 100 and 20 but is
    // still shown as it came. The win rate is cut and not rounded, so "66.666" gives 66.6, and an
    // empty one leaves a gap before the percent sign.
    board->OnGetCurrentRankingComplete(PvPRankUserCollection{
        {{"1", "x", "", "Ada", "5", "many"}, {"2", "20", "", "Bo", "66.666", "100"}, {"3", "-2", "", "Cy", "", "20"}}});
    const Ref<SceneObject> rows = board->Self().Find("CurrentPage/Rows");
    EXPECT_THAT(Texts(rows), ElementsAre("1ST", "Bo", "WIN RATE 66.6 %", "100", "2ND", "Cy", "WIN RATE  %", "20", "3RD",
                                         "Ada", "WIN RATE 5 %", "many"));
    // The second field chooses the emblem: "20" ends at duel_rank_14, while "-2" leaves the image
    // with no sprite at all.
    EXPECT_EQ(rows->Child(0)->Find("Emblem")->GetComponent<Image>()->sprite.Name(), "duel_rank_14");
    EXPECT_FALSE(rows->Child(1)->Find("Emblem")->GetComponent<Image>()->sprite);

    // A failed delivery stops the spinner and says nothing; an empty one says that the board is empty.
    board->OnGetGlobalRankingComplete(std::nullopt);
    EXPECT_FALSE(board->Self().Find("GlobalPage/Loading")->IsActiveSelf());
    EXPECT_FALSE(board->Self().Find("GlobalPage/Empty")->IsActiveSelf());
    board->OnGetGlobalRankingComplete(PvPRankUserCollection{});
    EXPECT_TRUE(board->Self().Find("GlobalPage/Empty")->IsActiveSelf());
}

// The ending follows the whole place and not its last digit, so 21 gives 21TH. The row is built
// straight from its template, without a ranking being delivered to the popup.
TEST_F(Social, ABossRowPastTheThirdIsTh) {
    BootToMenu();
    const auto board = Open<PopupBossRank>(UIID::BOSS_RANK);
    Template::Get("BossRankingPlayerItem")
        .Instantiate<BossRankingPlayerItem>(board->m_RowParent)
        ->Setup("21", "Ada", "900", {});
    EXPECT_THAT(Texts(board->m_RowParent), ElementsAre("21TH", "Ada", "900"));
}

TEST_F(Social, FriendsAreShownWithTheirPicturesAndCanBeTicked) {
    // The reply is in place before the popup can ask for it. Only Ada's address leads to a
    // picture. Bo's names a local file, and his row must keep the placeholder.
    fakes.http->replies["https://pictures.test/ada"].body = SmallPicture();
    BootToMenu();
    const auto popup = Open<PopupInviteFriends>(UIID::INVITE_FRIEND);
    popup->OnGetFriendSuccess({{.Id = "1", .Name = "Ada", .ProfileImageURL = "https://pictures.test/ada"},
                               {.Id = "2", .Name = "Bo", .ProfileImageURL = "file:///etc/passwd"}});
    // AwaitPictures returns at once while the decoder has no work, so frames must pass first for
    // the download to reach it.
    Step(2);
    AwaitPictures();
    const auto rows = popup->Self().GetComponentsInChildren<FriendPlayerItem>();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->Avatar->sprite.Size(), Vec2(8, 8));
    EXPECT_EQ(rows[1]->Avatar->sprite.Name(), "avatar_unknown");

    // Select-all ticks both rows and the tap on Ada's name takes her tick away again, leaving only
    // "2" to invite.
    Tap(popup, "SelectAll");
    Tap(rows[0], "Name");
    EXPECT_THAT(popup->OnInvite(), ElementsAre("2"));
}

// The file is written while the popup is already open, so the image has to notice it without being
// opened again.
TEST_F(Social, TheAvatarAppearsWhenItsFileDoes) {
    BootToMenu();
    const auto avatar = Open<PopupInviteFriends>(UIID::INVITE_FRIEND)->Self().Find("Me")->GetComponent<Image>();
    EXPECT_EQ(avatar->sprite.Name(), "avatar_unknown");
    fakes.files->Write(ProfileManager::GetMyAvatarFilePath(), SmallPicture());
    Step(2);
    EXPECT_EQ(avatar->sprite.Size(), Vec2(8, 8));
}

TEST_F(Social, AnImageLoaderReleasesOnlyWhatItTook) {
    Boot();
    const auto makeLoader = [](const char* path) {
        const Ref<SceneObject> object = SceneObject::Create("Picture");
        object->AddComponent<Image>();
        const auto loader = object->AddComponent<MyImageLoader>();
        loader->m_Type = LoaderType::IMAGE;
        loader->m_Path = path;
        return loader;
    };
    // Two loaders now share the gem and the third names a picture that it cannot take.
    const auto first = makeLoader("icons/icon_gem"), second = makeLoader("icons/icon_gem"), idle = makeLoader("absent");
    Step(1);
    EXPECT_EQ(first->GetComponent<Image>()->sprite.Name(), "icon_gem");

    // Changing the path without a reload takes nothing. If a loader released the path it names and
    // not the one it took, destroying this one would lower the gem's count wrongly.
    idle->m_Path = "icons/icon_gem";
    Destroy(idle);
    second->m_Path = "icons/icon_gold";
    second->Reload();
    Step(1);
    // Of the two uses, the reload gave back one, although the second loader's path already said
    // gold by then. The first loader holds the other.
    EXPECT_EQ(MyImageLoader::UseCount("icons/icon_gem"), 1);
    Destroy(first);
    Step(1);
    EXPECT_EQ(MyImageLoader::UseCount("icons/icon_gem"), 0);
}

}  // namespace
}  // namespace q7
