#include <gmock/gmock.h>

#include "core/flow/GameManager.h"
#include "data/catalogue/GameData.h"
#include "data/profile/PlayerProfile.h"
#include "support/GameTest.h"

namespace q7 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class CatalogueTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Boot();
    }

    /// The shipped tables, with some replaced.
    GameData* LoadWith(const std::map<std::string, std::string>& tables) {
        for (const auto& [path, text] : tables) OverrideAsset(path + ".json", text);
        m_Loaded.Load();
        return &m_Loaded;
    }

private:
    GameData m_Loaded;
};

TEST_F(CatalogueTest, BadRowsAreLoggedAndDropped) {
    GameData* data = LoadWith({
        {"Data/Main",
         R"([{"Name":"no id"}, {"ID":"1","IsRotateBullet":"1"}, {"ID":"2","Damage":""}, {"ID":" +3 ","IsRotateBullet":"TRUE"}])"},
        {"Data/Fighter", R"([{"ID":1,"Weapons":"3,x,5","Size":"XL"}])"},
        {"Data/GoldBoosterPrice", R"([{"ID":4,"Price":10}, {"ID":4,"Price":20}])"},
        {"Data/Pet", R"([{"ID":7,"Price":"2.5"}])"},
    });
    EXPECT_THAT(Log::TakeErrors(),
                ElementsAre(StartsWith("Erro  "), HasSubstr("IsRotateBullet"), HasSubstr("Damage"),
                            StartsWith("Errr 0 e "), StartsWith("Errr 1 e "), HasSubstr("Data/Pet")));
    ASSERT_EQ(data->m_MainPartInfoList.size(), 1u);
    EXPECT_TRUE(data->GetPartInfo(3, PartType::MAIN)->isRotateBullet);
    EXPECT_THAT(data->GetFighterInfo(1)->weapons, ElementsAre(3, 5));
    EXPECT_EQ(data->GetBetPrice(4), 10);
    EXPECT_TRUE(data->GetPetInfoByID(0) && !data->GetPetInfoByID(7));
}

TEST_F(CatalogueTest, BrokenTablesLeaveTheRestUsable) {
    GameData* data = LoadWith({{"Data/EN", R"([{"ID":1,"Text":"one"}, {"Text":"no id"}, {"ID":2,"Text":"two"}])"},
                               {"Data/FR", "[{"},
                               {"Data/ShopPriceMainShip", ""}});
    data->LoadGameText(LANGUAGE_ID::FR);
    EXPECT_EQ(Log::TakeErrors().size(), 3u);
    EXPECT_EQ(data->GetGameTextByID(2), "two");
    EXPECT_EQ(GameManager::Instance()->GetCurrentLanguage(), 0);
    EXPECT_FALSE(data->HasShopPrice(1, 1, PartType::MAIN));
    EXPECT_TRUE(data->HasShopPrice(1, 1, PartType::SUB));
}

TEST_F(CatalogueTest, EveryPartIsNamedPricedAndGainsPowerAtEachLevel) {
    const GameData& data = Catalogue();
    struct Family {
        PartType type;
        int parts;
        int (GameData::*power)(int, int, int) const;
    };
    for (const auto [type, parts, power] : {Family{PartType::MAIN, 5, &GameData::GetAttackMainShipPoint},
                                            {PartType::SUB, 4, &GameData::GetAttackSubShipPoint},
                                            {PartType::COREPOWER, 3, &GameData::GetPowerCorePoint}}) {
        for (int id = 1; id <= parts; ++id) {
            SCOPED_TRACE(data.GetMachineTitle(type, id));
            EXPECT_NE(data.GetUpgradeInfomation(type, id), "");
            for (int level = 1; level <= MachinePart::kMaxRankedLevel; ++level) {
                ASSERT_GT(data.GetShopPrice(id, level, type), 0) << level;
                ASSERT_GT((data.*power)(id, level, 1), (data.*power)(id, level - 1, 1)) << level;
            }
            EXPECT_NEAR((data.*power)(id, 10, 2), 2 * (data.*power)(id, 10, 1), 1);
        }
    }
}

TEST_F(CatalogueTest, ShippedTablesCoverTheCampaignSkillsAndCards) {
    const GameData& data = Catalogue();
    for (int level = 1; level <= PlayerProfile::LevelMax; ++level) {
        EXPECT_TRUE(data.GetLevelCondition(level) && data.GetBetPrice(level) > 0) << level;
        EXPECT_GT(data.GetMissionReward(level, GameMode::CRAZY, MissionTargetID::UNDAMAGED), 0) << level;
    }
    for (const SkillInfo& skill : data.GetListSkillInfo()) {
        EXPECT_TRUE(skill.GetPrice(5) > 0 && !skill.GetTitle().empty() && !skill.GetDescription().empty())
            << skill.name;
    }
    for (const CardInfo& card : data.GetCardInfoList()) {
        EXPECT_TRUE(card.GetPrice(3) > 0 && !card.GetTitle().empty() && !card.GetDescription().empty()) << card.name;
    }
    EXPECT_TRUE(data.GetIAPPackByID(18)->IsSubscription());
    EXPECT_EQ(data.GetDailyGiftPackByDay(28)->items.at(1).item, Item::SPIN_TICKET);
    EXPECT_EQ(data.GetVipPackageByRank(4)->GetPermanentBenefitDescriptions().at(1), data.GetGameTextByID(175) + " 15");
}

TEST_F(CatalogueTest, Formulas) {
    std::vector<int> targets;
    for (int level = 0; level <= 12; ++level) targets.push_back(GameData::GetNextTargetEndlessMission2(level));
    EXPECT_THAT(targets, ElementsAre(0, 20, 30, 50, 80, 120, 170, 230, 300, 380, 470, 670, 890));

    for (const auto& [points, rank] : {std::pair{99, 0}, {100, 1}, {20000, 8}, {1000000, 10}})
        EXPECT_EQ(Catalogue().GetVipRank(points), rank);
    for (const auto& [gold, coins] : {std::pair{5, 1}, {999, 1}, {1000, 2}, {10000, 3}}) {
        EXPECT_EQ(GameData::GetGoldPiece(gold, CharacterSize::SMALL), coins);
    }
    for (const auto& [level, stars] : {std::pair{10, 0}, {11, 1}, {39, 3}, {40, 4}})
        EXPECT_EQ(GameData::GetStarByLevel(level), stars);
    for (const auto& [kills, world] : {std::pair{0, 0}, {180, 0}, {181, 1}}) {
        Profile().m_TotalDestroyedEnemyEndlessMode = kills;
        EXPECT_EQ(Profile().GetMinLevelOfEndlessMode(), world);
    }
}

}  // namespace
}  // namespace q7
