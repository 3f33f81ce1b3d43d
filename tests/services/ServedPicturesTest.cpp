// Pictures of house ads and cross-promotion from a server that sends more, and larger, than can be shown.
#include "services/Downloads.h"
#include "services/ServicesTest.h"
#include "services/ads/MyAds.h"
#include "services/crosspromo/CrossAdsManager.h"

namespace q7 {
namespace {

// Has to exceed kMaxKeptPictures, otherwise the limit would not be reached and the entries beyond
// it would go unchecked.
constexpr int kListed = 64;

// Uses the fake client, whose log of requested addresses allows the attempts for each picture to
// be counted.
class ServedPictures : public ServicesTest {
protected:
    /// 4096 x 4096 pixels, 64 MiB unpacked, in 2 KB.
    static std::string HugePicture() { return Assets::ReadText("../tests/services/pictures/huge.png").value(); }

    int TimesAsked(const std::string& address) const {
        return static_cast<int>(std::ranges::count(fakes.http->requested, address));
    }
};

TEST_F(ServedPictures, OnlyAFewPicturesOfAnAdsSizeAreKeptAndAFailingAddressIsLeftAlone) {
    // Every other picture is huge.
    const auto serve = [this](const std::string& address, int i) {
        // Registers the reply and hands the address back, so that one call can stand inside the
        // format arguments. Even numbers get the huge picture and odd ones the small one.
        fakes.http->replies[address].body = i % 2 == 0 ? HugePicture() : SmallPicture();
        return address;
    };
    std::string list = "heading";
    std::string entries;
    for (int i = 0; i < kListed; ++i) {
        list += fmt::format("*0,game{0},Game {0},https://a.test,maker.game{0},30,{1},About\n", i,
                            serve(fmt::format("http://s/house{}", i), i));
        // The pictures have an address of their own per entry, while the icon's is shared and
        // therefore not counted below.
        entries += fmt::format(R"({}{{"percentage": 1, "adsUrl": "market://details?id=maker.cross{}",
                                     "floatAdsImageUrl": "{}", "adsIconUrl": "http://s/icon"}})",
                               i == 0 ? "" : ",", i, serve(fmt::format("http://s/cross{}", i), i));
    }
    fakes.http->replies["http://s/list"].body = list;
    // The path has to match what the game asks for beneath crossAdsServer, or no configuration
    // would be found.
    fakes.http->replies["http://s/CrossAdsConfigAndroid_morvath_v1.1.19.txt"].body =
        R"({"changeAdsDuration": 10, "adsList": [)" + entries + "]}";
    // Written before the boot, because this test starts neither list itself: the game loads both
    // on its way to the menu.
    fakes.files->Write("/services.json", R"({"houseAdsUrl": "http://s/list", "crossAdsServer": "http://s"})");
    BootToMenu();
    // Long enough for many rounds of the house ads' retries.
    for (int second = 0; second < 90; ++second) {
        // Advancing by single seconds lets the pictures catch up in between. In one long wait the
        // game's clock could run ahead of the unpacking, and the retries would be counted wrongly.
        Wait(1);
        AwaitPictures();
    }

    const std::vector<ClassMyAds>& records = MyAds::GetInstance()->Records();
    // An assertion, since the loop below indexes the records up to this limit.
    ASSERT_EQ(records.size(), kMaxKeptPictures);
    const CrossAdsManager& crossPromotion = *CrossAdsManager::Instance();
    // The first index past the limit throws, so cross-promotion keeps no more pictures than the
    // house ads do.
    EXPECT_THROW(crossPromotion.CachedAdAt(kMaxKeptPictures), std::out_of_range);
    for (int i = 0; i < kListed; ++i) {
        const bool isKept = i < static_cast<int>(kMaxKeptPictures);
        const bool isHuge = i % 2 == 0;
        // A house picture that fails is asked for three times and then left alone, one that loads
        // just once. Records past the limit cause no request.
        EXPECT_EQ(TimesAsked(fmt::format("http://s/house{}", i)), !isKept ? 0 : isHuge ? 3 : 1) << i;
        // Cross-promotion makes a single attempt, even for a huge picture.
        EXPECT_EQ(TimesAsked(fmt::format("http://s/cross{}", i)), isKept ? 1 : 0) << i;
        // There is no record at this index, so the checks below would read past the end.
        if (!isKept) continue;
        // A size of 0 means that no picture was kept; the small one measures 8 x 8.
        EXPECT_EQ(records[i].image.Size(), isHuge ? Vec2(0) : Vec2(8, 8)) << i;
        EXPECT_EQ(crossPromotion.CachedAdAt(i).texture.Size(), isHuge ? Vec2(0) : Vec2(8, 8)) << i;
    }
}

}  // namespace
}  // namespace q7
