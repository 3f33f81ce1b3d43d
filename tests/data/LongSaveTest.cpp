#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "data/catalogue/GameData.h"
#include "data/profile/ProfileManager.h"
#include "support/DiskGameTest.h"
#include "support/RefusedBlocks.h"

namespace q7 {
namespace {

using nlohmann::ordered_json;

/// Far more than the file itself, and than the whole game needs for any one thing.
constexpr size_t kLargestBlock = size_t{128} << 20;

bool IsTooLarge(size_t size) {
    return size > kLargestBlock;
}

/// A save on a real data folder with a list or a text far longer than play makes, written by hand.
class LongSave : public DiskGameTest {
protected:
    /// Quits the game, which saves, and reads the save as the game wrote it.
    ordered_json Saved() {
        Quit();
        return ordered_json::parse(Read("pi4.txt"));
    }
};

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

}  // namespace
}  // namespace q7
