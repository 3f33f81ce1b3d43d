// House ads, cross-promotion and the country lookup, against a real server.
#include "core/flow/GameManager.h"
#include "core/ui/MyTipView.h"
#include "data/catalogue/GameData.h"
#include "engine/platform/CurlHttpClient.h"
#include "services/ServicesTest.h"
#include "services/ads/AdsAll.h"
#include "services/ads/InterMyAds.h"
#include "services/ads/MyAds.h"
#include "services/crosspromo/CrossAdsManager.h"
#include "services/social/FlagManager.h"
#include "support/LoopbackServer.h"

namespace q7 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Counts as online on a machine that has only loopback, and knows when everything has been answered.
class LoopbackClient : public CurlHttpClient {
public:
    bool IsReachable() const override { return reachable; }
    using CurlHttpClient::Get;
    // The using-declaration above keeps the base class's other overloads visible, which this
    // override would hide. The handle is stored as well as returned, so that IsIdle can see
    // requests that the game started by itself.
    std::shared_ptr<const HttpRequest> Get(std::string_view address, size_t maxBytes) override {
        return m_Requests.emplace_back(CurlHttpClient::Get(address, maxBytes));
    }
    // Also true before the first request, since all_of holds for an empty list. A test that needs
    // a request under way has to wait for it by other means, such as server.Requests().
    bool IsIdle() const {
        return std::ranges::all_of(m_Requests, [](const auto& request) { return request->isDone; });
    }

    // Tests clear this to play a device without a network while the loopback server keeps running.
    bool reachable = true;

private:
    // Finished requests stay in the list, so a handle remains valid for IsIdle even after the game
    // has dropped its own.
    std::vector<std::shared_ptr<const HttpRequest>> m_Requests;
};

// Runs the game against a loopback server: addresses come from a services.json written before the
// boot, and answers are fetched with LoopbackClient.
class RemoteContent : public ServicesTest {
protected:
    // The file has to exist before the boot for the game to start with these addresses. Doubled
    // braces are fmt escapes, and {0} is the server's address, used three times.
    void SetUp() override {
        ServicesTest::SetUp();
        fakes.files->Write(
            "/services.json",
            fmt::format(R"({{"houseAdsUrl": "{0}/list", "countryUrl": "{0}/country", "socialGraphUrl": "{0}/"}})",
                        server.Address()));
        BootToMenu();
        // Swapped in after the boot, so requests made while booting do not pass through this
        // client. Tests that compare the server's whole request log rely on that.
        Platform::Services().http = client;
        picture = server.Serve("/icon=s256", SmallPicture());
    }

    /// Lets downloads finish, and those that they start, in next to no game time.
    void Settle() {
        // One answer can start further downloads in a later frame, for instance a list and then
        // its pictures, hence several rounds. The inner loop polls in real time without stepping
        // the game. It ends only when each recorded request is done, so a reply that stalls must
        // not be awaited here.
        for (int frame = 0; frame < 12; ++frame) {
            Step(1);
            while (!client->IsIdle()) {
                client->Poll();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            AwaitPictures();
        }
    }

    // The result refers to the records that MyAds holds, not to a copy, so a test can keep it and
    // see a picture that arrives later.
    const std::vector<ClassMyAds>& LoadHouseList(const std::string& list) {
        server.Serve("/list", list);
        MyAds::GetInstance()->InitAds();
        Settle();
        return MyAds::GetInstance()->Records();
    }

    static std::string Record(const std::string& key, const std::string& link, int bonus, const std::string& image) {
        return fmt::format("*0,{0},Game {0},{1},maker.{0},{2}, {3} ,About\n", key, link, bonus, image);
    }

    // Works on the one shared manager, so a second call in the same test meets whatever state the
    // first one left.
    CrossAdsManager& Preload(const std::string& config) {
        CrossAdsManager::Instance()->Preload(server.Serve("/config", config));
        Settle();
        return *CrossAdsManager::Instance();
    }

    // The package serves as title too, which lets a test read off the list which entries are
    // shown. Both pictures share one address.
    std::string Entry(const std::string& package, int share) const {
        return fmt::format(
            R"({{"percentage": {0}, "adsTitle": "{1}", "adsUrl": "market://details?id={1}", "floatAdsImageUrl": "{2}",
                               "adsIconUrl": "{2}"}})",
            share, package, picture);
    }

    LoopbackServer server;
    std::shared_ptr<LoopbackClient> client = std::make_shared<LoopbackClient>();
    std::string picture;
};

TEST_F(RemoteContent, AHouseAdFillsAnEmptySlotAtTheListsPace) {
    // The numbers of the first two records set the pace: 90 becomes the delay before the first
    // interstitial and 20 the delay between later ones. The text before the first "*0" does not
    // count as a record.
    const auto& records = LoadHouseList("heading" + Record("a", "https://a.test", 90, picture) +
                                        Record("b", "https://b.test", 20, server.Address("/icon=s144")));
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(AdsAll::Instance()->firstDelayBetweenInterstitial, 90);
    EXPECT_EQ(AdsAll::Instance()->delayBetweenInterstitial, 20);

    // Exactly the first delay, so the slot has just become due.
    fakes.clock->Advance(90);
    AdsAll::Instance()->ShowInterstitial();
    EXPECT_THAT(fakes.analytics->events, Contains("Internstital ShowInterstitial=InterMyAds"));
    EXPECT_THAT(Texts(InterMyAds::GetInstance()), Contains("Game b"));
    // Both the tap and the back key come within the ad's first second and must do nothing: the
    // time scale stays 0, which means that the game is still paused behind the ad. After one more
    // second the same tap closes it and the scale returns to 1.
    Play("wait 0.3\ntap CloseAd\nback\nwait 0.2");
    EXPECT_FALSE(GUIManager::Instance()->GetCurrentPopup()) << "the back key reached the menu behind the ad";
    EXPECT_EQ(Time::Scale(), 0) << "closed within its first second";
    Play("wait 1\ntap CloseAd\nwait 0.2");
    EXPECT_EQ(Time::Scale(), 1);

    // The shorter delay applies from the second ad on. The turn has passed from b to a, as the
    // opened link shows.
    fakes.clock->Advance(20);
    AdsAll::Instance()->ShowInterstitial();
    Play("tap AdBody\nwait 0.2");
    EXPECT_THAT(fakes.device->opened, ElementsAre("https://a.test"));
}

TEST_F(RemoteContent, TheHouseAdAndItsTipsSpeakThePlayersLanguage) {
    Catalogue().LoadGameText(LANGUAGE_ID::FR);
    // With 0 in the first record there is no initial delay, so the interstitial can be shown
    // without moving the clock.
    LoadHouseList(Record("a", "https://a.test", 0, picture));
    AdsAll::Instance()->ShowInterstitial();
    EXPECT_THAT(Texts(InterMyAds::GetInstance()), Contains("Chargement..."));
    // Just past the first second, during which the ad cannot be closed; the loading text then
    // gives way to the invitation to tap.
    Play("wait 1.1");
    EXPECT_THAT(Texts(InterMyAds::GetInstance()), Contains("Touchez pour continuer"));
    Play("tap CloseAd\nwait 0.2");

    // Without a network a tap on the banner brings up a tip in place of the link.
    client->reachable = false;
    Play("tap BannerSlot");
    EXPECT_THAT(Texts(Scenes::FindComponent<MyTipView>()), ElementsAre("Connectez-vous à un réseau !"));
}

TEST_F(RemoteContent, TheBannerRotatesPastInstalledApplications) {
    fakes.device->installed = {"maker.b"};
    LoadHouseList(Record("a", "https://a.test", 60, picture) + Record("b", "https://b.test", 35, picture) +
                  Record("c", "https://c.test", 0, picture));
    // Loading the list already checks which applications are installed, and reports b by its key.
    EXPECT_THAT(fakes.analytics->events, Contains("Myads CheckMyAds=OKb"));
    // b stands between a and c in the list, yet neither tap opens its link. The second tap shows
    // that after c, the last record, the turn comes back to a.
    Play("wait 11\ntap BannerSlot\nwait 15\ntap BannerSlot\nwait 0.1");
    EXPECT_THAT(fakes.device->opened, ElementsAre("https://c.test", "https://a.test"));
}

TEST_F(RemoteContent, TheHouseListLaunchesWhatIsInstalledAndOffersTheRest) {
    fakes.device->installed = {"maker.b"};
    LoadHouseList(Record("a", "https://a.test", 60, picture) + Record("b", "https://b.test", 35, picture));
    MyAds::GetInstance()->ShowListGame();
    Play("wait 0.5");
    // The reference is kept because closing merely deactivates the list; the object is still there
    // to be asked at the end.
    const Ref<SceneObject> list = Scenes::Find("ListGame");
    // Unlike the banner, the list keeps installed games.
    EXPECT_THAT(Texts(list->Find("Content/List")), ElementsAre("Game a", "About", "Game b", "About"));
    EXPECT_TRUE(list->Find("Content/List/Items")->Child(0)->Child(0)->GetComponent<Image>()->sprite);

    // The installed game is tapped first. It must be launched and not opened as a link, while a
    // goes the other way round. The settings then hold 1 under the key of the installed game and
    // nothing under the other.
    Tap(list, "Content/List/Items/1");
    Tap(list, "Content/List/Items/0");
    EXPECT_THAT(fakes.device->launched, ElementsAre("maker.b"));
    EXPECT_THAT(fakes.device->opened, ElementsAre("https://a.test"));
    EXPECT_EQ(Platform::Settings().GetInt("b"), 1);
    EXPECT_EQ(Platform::Settings().GetInt("a"), 0);
    Tap(list, "Content/Close");
    EXPECT_FALSE(list->IsActive());
}

TEST_F(RemoteContent, AHostileHouseListReachesNeitherSettingsNorLocalFiles) {
    // A record's key doubles as the name of a setting that is written once its package is found
    // installed. With these packages present, the first two keys would switch on god mode and the
    // removal of ads. The third is an ordinary key, which proves that the write does take place.
    fakes.device->installed = {"maker.key_god_mode", "maker.RemoveAds1", "maker.fine"};
    const auto& records =
        LoadHouseList(Record("key_god_mode", "file:///bin/sh", 60, "file:///etc/passwd") +
                      Record("RemoveAds1", "/bin/sh", 35, server.Redirect("/moved", "file:///etc/passwd")) +
                      Record("fine", "https://a.test", 0, server.Serve("/giant", GiantPicture())) + "*0,cut,short" +
                      Record("late", "https://a.test", 0, picture));
    ASSERT_EQ(records.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(records[i].image) << i;
        MyAds::GetInstance()->CheckAppInstall(i);
    }
    EXPECT_FALSE(GameManager::Instance()->IsInGodMode());
    EXPECT_FALSE(AdsAll::IsRemoveAds());
    EXPECT_EQ(Platform::Settings().GetInt("fine"), 1);
    MyAds::GetInstance()->ClickMyads();
    EXPECT_THAT(fakes.device->opened, IsEmpty());

    // The first record's delay has passed, so an ad is due, but no record has a picture and the
    // slot stays empty.
    fakes.clock->Advance(60);
    AdsAll::Instance()->ShowInterstitial();
    EXPECT_EQ(fakes.analytics->events.back(), "Internstital ShowInterstitial=NoAds_HasWify");

    // The bad record has not stopped the retries.
    server.Serve("/giant", SmallPicture());
    // Gives the retry time to come round; Settle then completes the download. The records
    // reference sees the new picture without loading the list again.
    Wait(10);
    Settle();
    EXPECT_TRUE(records[2].image);
}

TEST_F(RemoteContent, NoSettingOfTheGameCanBeNamedByAHouseAd) {
    // Playing a level fills the settings with the names that the game really uses, and the flush
    // brings them into the file that is read next.
    Play("level 1\nautopilot on\nwait 3\nmenu");
    Platform::Settings().Flush();
    int checked = 0;
    for (const std::string& line : Split(*fakes.files->Read("/settings.json"), '\n')) {
        // One blank and a quote mark a top-level entry; deeper or closing lines are skipped.
        // Splitting a line such as  "coins": 5 at its quotes gives a blank, then coins, then the
        // rest, so element 1 is the name.
        if (!line.starts_with(" \"")) continue;
        ClassMyAds record{._dbName = Split(line, '"')[1]};
        // Tries to write an unlikely number under a name that is already taken; reading it back
        // must not give that number.
        record.SaveState(4711);
        EXPECT_NE(Platform::Settings().GetInt(record._dbName), 4711) << record._dbName;
        ++checked;
    }
    // Keeps the test from passing on an empty loop, should the file's layout change.
    EXPECT_GT(checked, 10);
}

TEST_F(RemoteContent, AListThatNeverEndsHoldsUpNoFrame) {
    // The reply has no length and the connection stays open, so a complete record has arrived
    // while the end of the list has not.
    server.ServeRaw("/list", "HTTP/1.1 200 OK\r\n\r\n" + Record("a", "https://a.test", 1, picture),
                    LoopbackServer::Then::Stall);
    // LoadHouseList cannot be used here: its Settle would wait for a request that does not finish.
    MyAds::GetInstance()->InitAds();
    while (server.Requests().empty()) Step(1);
    // These frames have to go by while the request is still open. A blocking read would hang the
    // test, and a partial list taken for a whole one would show up in Records.
    Step(30);
    EXPECT_FALSE(client->IsIdle());
    EXPECT_THAT(MyAds::GetInstance()->Records(), IsEmpty());
}

TEST_F(RemoteContent, TheFloatingIconSharesItsTimeByWeight) {
    fakes.device->installed = {"owned"};
    // Of the weights only 1 and 3 count: "owned" is installed, "never" has weight 0, and the null
    // entry is skipped. Among four turns that makes one for "one" and three for "three".
    CrossAdsManager& manager =
        Preload(fmt::format(R"({{"changeAdsDuration": 2, "other": [], "adsList": [{}, null, {}, {}, {}]}})",
                            Entry("one", 1), Entry("three", 3), Entry("owned", 9), Entry("never", 0)));
    Wait(2);
    manager.ShowFloatAds();
    // Each round lasts 0.5 + 1.5 seconds, which equals changeAdsDuration, so there is one tap in
    // each turn and it falls well inside it.
    for (int turn = 0; turn < 4; ++turn) Play("wait 0.5\ntap FloatAd\nwait 1.5");
    const std::string one = "market://details?id=one", three = "market://details?id=three";
    EXPECT_THAT(fakes.device->opened, ElementsAre(three, one, three, three));
    manager.HideFloatAds();
    // The icon is gone from the scene after the next frame, not merely hidden.
    Step(1);
    EXPECT_FALSE(Scenes::Find("FloatAd"));

    manager.ShowAdList();
    Settle();
    // The list ignores weight and installation, which govern the floating icon alone; only the
    // null entry is missing.
    EXPECT_THAT(Texts(Scenes::Find("AdListManager")->Find("Items")), ElementsAre("one", "three", "owned", "never"));
}

TEST_F(RemoteContent, ABrokenConfigurationShowsNothingAndMayBeTriedAgain) {
    const std::string good = R"({"adsList": [)" + Entry("one", 1) + "]}";
    // Besides wrong types and a document cut in the middle, there are 100,000 nested brackets,
    // which would exhaust a parser that recurses without a limit. The last case is valid JSON
    // followed by a million blanks, so its size alone is the reason to refuse it.
    for (const std::string& broken :
         std::vector<std::string>{"", "[]", "{}", good.substr(0, 40), R"({"adsList": 3})",
                                  R"({"adsList": [{"adsUrl": 7}]})", R"({"adsList": [], "changeAdsDuration": "x"})",
                                  std::string(100'000, '['), good + std::string(1'000'000, ' ')}) {
        EXPECT_FALSE(Preload(broken).Config()) << broken.substr(0, 60);
    }
    // The same manager has just refused the whole series, so this shows that a failure does not
    // block a later attempt.
    EXPECT_TRUE(Preload(good).Config());
}

TEST_F(RemoteContent, OnlyTwoLettersCountAsACountryAndAKnownOneIsKept) {
    FlagManager& flags = *FlagManager::Instance();
    // The last reply is the subtle one: é takes two bytes in UTF-8, so a check of the length alone
    // would accept it as a two-letter code.
    for (const char* reply :
         {"", "<html>", "[]", R"({"country": 7})", R"({"country": "France"})", R"({"country": "é"})"}) {
        flags.LoadData(server.Serve("/country", reply));
        Settle();
        EXPECT_EQ(FlagManager::GetSaveCountryCode(), "unknown") << reply;
    }
    // Two lookups at once, of which the later fails.
    flags.LoadData(server.Serve("/country", R"({"country": "FR", "ip": "1.2.3.4"})"));
    flags.LoadData(server.Address("/absent"));
    Settle();
    // The code is kept in lower case although the reply says FR, and the failed second lookup has
    // not reset it to "unknown".
    EXPECT_EQ(flags.GetMyContryCode(), "fr");
    EXPECT_FALSE(flags.GetCountryFlag("fr"));

    // With a country known, LoadData sends no request at all, so the address never shows up at the
    // server.
    flags.LoadData(server.Address("/again"));
    Settle();
    EXPECT_THAT(server.Requests(), Not(Contains("/again")));
}

TEST_F(RemoteContent, ASocialIdCannotChangeWhatIsFetched) {
    const std::string suffix = "/picture?fields=picture.width(100).height(100)";
    server.Serve("/a%2F..%3Fb" + suffix, SmallPicture());
    const Ref<Image> avatar = SceneObject::Create("Avatar")->AddComponent<Image>();
    // Ids made of dots alone would climb in the path, so they are not requested. In the third id
    // the slash and the question mark are percent-encoded, which turns a/..?b into the single path
    // segment a%2F..%3Fb.
    for (const char* id : {"..", ".", "a/..?b"}) GameManager::Instance()->GetProfilePictureById(id, avatar);
    Settle();
    // ElementsAre compares the whole log, so this also proves that the two dotted ids caused no
    // request.
    EXPECT_THAT(server.Requests(), ElementsAre("/a%2F..%3Fb" + suffix));
    EXPECT_TRUE(avatar->sprite);
}

}  // namespace
}  // namespace q7
