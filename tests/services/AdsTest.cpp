/*
 * Checks when a request for an interstitial leads to an ad, a placeholder or nothing, and when a
 * reward video pays. Clock, network, files, ads and analytics are fakes that the tests set and
 * read. RequestAfter moves the clock, asks for an interstitial and reports the source that
 * analytics recorded, while RequestVideo notes its answer in outcomes. Seconds passed to
 * RequestAfter add up from call to call, so the order of the calls is part of each test.
 */
#include "menus/dialogs/MyRate.h"
#include "services/ServicesTest.h"
#include "services/ads/AdsAll.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsNetwork.h"

namespace q7 {
namespace {

using testing::ElementsAre;

// Derives from Tracked so that the fixture itself can be the owner of the callbacks it hands out.
class Ads : public ServicesTest, public Tracked {
protected:
    /// The source that analytics name for a request made that much later; empty if they name none.
    std::string RequestAfter(double seconds) {
        fakes.clock->Advance(seconds);
        fakes.analytics->events.clear();
        bool continued = false;
        AdsManager::Instance()->ShowInterstitial({this, [&] { continued = true; }});
        // The game must go on within the same call, whether or not an ad was shown.
        EXPECT_TRUE(continued);
        const std::string event = fakes.analytics->events.empty() ? "" : fakes.analytics->events.back();
        // Keeps what follows the "=". Without one, find returns npos, adding 1 wraps it to 0, and
        // the whole text is returned.
        return event.substr(event.find('=') + 1);
    }

    void RequestVideo() {
        AdsManager::Instance()->ShowRewardVideo({this, [this] { outcomes += "+"; }},
                                                {this, [this] { outcomes += "-"; }});
    }

    std::string outcomes;
};

TEST_F(Ads, TheFirstSlotOfAnInstallationWaitsLongerThanTheRest) {
    Boot();
    EXPECT_EQ(RequestAfter(50), "");
    // 50 and 10 seconds make the first slot due after 60. The later ones need 35, as the next two
    // requests show with 34 and 1.
    EXPECT_EQ(RequestAfter(10), "NoAds_HasWify");
    EXPECT_EQ(RequestAfter(34), "");
    fakes.http->reachable = false;
    EXPECT_EQ(RequestAfter(1), "NoAds_NoWify");

    Restart();
    // The long first wait belongs to the installation and does not come back after a restart.
    EXPECT_EQ(RequestAfter(35), "NoAds_NoWify");
}

TEST_F(Ads, TheFifthAndTwelfthSlotsGoToTheRatingPromptWhichShowsOnce) {
    BootToMenu();
    for (int slot = 1; slot <= 13; ++slot) {
        EXPECT_EQ(RequestAfter(60).empty(), slot == 5 || slot == 12) << slot;
        EXPECT_EQ(MyRate::GetInstance()->Self().IsActive(), slot == 5) << slot;
        // Closes the prompt in each round, so that the one from slot 5 is not still open at slot
        // 6.
        MyRate::GetInstance()->CloseRate();
    }
}

TEST_F(Ads, RequestsGoDownTheUnitsAndStartAtTheTopAfterAnAd) {
    // Written before Boot, so the units are in place when the ads start up.
    fakes.files->Write(
        "/services.json",
        R"({"interstitialUnit": "low", "interstitialEcpmUnit": "mid", "interstitialMaxEcpmUnit": "top"})");
    Boot();
    Wait(61);
    fakes.ads->filled.insert(AdKind::Interstitial);
    Wait(60);
    EXPECT_THAT(fakes.ads->loads[AdKind::Interstitial], ElementsAre("mid", "top", "mid", "low"));

    // The ad that was loaded stays ready and is shown by the next request. Loading then starts
    // over at the top unit instead of going on from the low one.
    fakes.ads->filled.clear();
    EXPECT_EQ(RequestAfter(60), "AdsNetwork");
    Wait(60);
    EXPECT_THAT(fakes.ads->loads[AdKind::Interstitial], ElementsAre("mid", "top", "mid", "low", "top", "mid"));
}

TEST_F(Ads, EitherWayOfRemovingAdsStopsInterstitialsButNotVideos) {
    fakes.ads->filled.insert(AdKind::Interstitial);
    BootToMenu();
    Profile().m_HasRemoveAds = 1;
    EXPECT_EQ(RequestAfter(60), "");
    // Undone again, so that the next request tests the other switch by itself.
    Profile().m_HasRemoveAds = 0;
    AdsAll::SetRemoveAds(true);
    EXPECT_EQ(RequestAfter(60), "");
    EXPECT_EQ(fakes.ads->shown[AdKind::Interstitial], 0);

    RequestVideo();
    Step(2);
    EXPECT_EQ(outcomes, "+");
}

TEST_F(Ads, AMissingVideoAnswersNothingAndIsAskedForOnlyEverySevenSeconds) {
    fakes.ads->filled.clear();
    BootToMenu();
    // Drops the loads made during boot, leaving just those that the requests below cause.
    fakes.ads->loads.clear();
    RequestVideo();
    Wait(6);
    RequestVideo();
    EXPECT_EQ(fakes.ads->loads[AdKind::Video].size(), 1);
    // 7.1 seconds after the first request, a new load is allowed.
    Wait(1.1f);
    RequestVideo();
    EXPECT_EQ(fakes.ads->loads[AdKind::Video].size(), 2);
    EXPECT_EQ(outcomes, "");
}

TEST_F(Ads, ThePlaceholderVideoStopsTimeAndPaysOnlyWhenSatThrough) {
    usesStandIns = true;
    BootToMenu();
    RequestVideo();
    // Two ways of leaving early, by the skip button and by the back key. Both must answer with the
    // failure callback.
    Play("wait 4\ntap SkipVideo\nwait 0.2");
    RequestVideo();
    Play("wait 1\nback\nwait 0.5");
    EXPECT_EQ(outcomes, "--");
    // The back key belongs to the video and must not also open the quit dialog.
    EXPECT_FALSE(IsOpen(UIID::QuitGame));

    RequestVideo();
    // The video lasts between 4.8 and 5.2 seconds of waiting, and it runs on although game time
    // stands still.
    Play("wait 4.8");
    EXPECT_EQ(Time::Scale(), 0);
    Play("wait 0.4");
    EXPECT_EQ(outcomes, "--+");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Ads, OtherPlaceholdersAppearOnlyWhenSwitchedOn) {
    usesStandIns = true;
    for (const bool switchedOn : {false, true}) {
        // A file that cannot be parsed must act like one with the placeholders switched off.
        fakes.files->Write("/services.json",
                           switchedOn ? R"({"placeholderBanner": true, "placeholderInterstitial": true})" : "{broken");
        Restart();
        AdsNetwork::Instance()->ShowBaner();
        EXPECT_EQ(bool(Scenes::Find("PlaceholderBanner")), switchedOn);
        EXPECT_EQ(RequestAfter(60), switchedOn ? "AdsNetwork" : "NoAds_HasWify");
    }
    // Closing the placeholder must set game time running again.
    Play("tap CloseAd\nwait 0.2");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(fakes.http->requested, testing::IsEmpty()) << "the game as shipped contacts nobody";
}

}  // namespace
}  // namespace q7
