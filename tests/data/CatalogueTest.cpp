/*
 * Checks the catalogue from two sides: loading tables whose text was replaced with damaged rows,
 * and reading the shipped tables after boot. Damaged loads go into a GameData held by the fixture,
 * while the other tests ask Catalogue() and the static formulas of GameData. Some formulas read
 * the player's profile, so a test sets the profile's fields first, and what it leaves there
 * affects its later checks. Expected figures are written out as numbers, so a changed table or
 * rounding rule shows up here.
 */
#include <gmock/gmock.h>

#include "core/flow/GameManager.h"
#include "data/catalogue/GameData.h"
#include "data/profile/PlayerProfile.h"
#include "engine/base/Random.h"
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
        // The replacements have to be in place before Load reads the tables. Keys come without the
        // extension: "Data/Main" replaces "Data/Main.json".
        for (const auto& [path, text] : tables) OverrideAsset(path + ".json", text);
        m_Loaded.Load();
        return &m_Loaded;
    }

private:
    // Held by the fixture so that the pointer LoadWith returns stays valid until the test ends.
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
    // ElementsAre fixes the order and the number of the messages as well: six, and none for the
    // good rows.
    EXPECT_THAT(Log::TakeErrors(),
                ElementsAre(StartsWith("Erro  "), HasSubstr("IsRotateBullet"), HasSubstr("Damage"),
                            StartsWith("Errr 0 e "), StartsWith("Errr 1 e "), HasSubstr("Data/Pet")));
    // One of the four rows survives, the one with ID " +3 ". Spaces and a plus sign are accepted
    // in a number and "TRUE" as a flag, while "1" as a flag or an empty Damage costs the whole
    // row.
    ASSERT_EQ(data->m_MainPartInfoList.size(), 1u);
    EXPECT_TRUE(data->GetPartInfo(3, PartType::MAIN)->isRotateBullet);
    // A bad entry in a list drops that entry alone, so "3,x,5" becomes 3 and 5 and the fighter is
    // kept.
    EXPECT_THAT(data->GetFighterInfo(1)->weapons, ElementsAre(3, 5));
    // Of two rows with the same ID the first wins: 10 stands and 20 is ignored.
    EXPECT_EQ(data->GetBetPrice(4), 10);
    EXPECT_TRUE(data->GetPetInfoByID(0) && !data->GetPetInfoByID(7));
}

TEST_F(CatalogueTest, BrokenTablesLeaveTheRestUsable) {
    GameData* data = LoadWith({{"Data/EN", R"([{"ID":1,"Text":"one"}, {"Text":"no id"}, {"ID":2,"Text":"two"}])"},
                               {"Data/FR", "[{"},
                               {"Data/ShopPriceMainShip", ""}});
    data->LoadGameText(LANGUAGE_ID::FR);
    // One message for each fault: the English row without an ID, the unclosed French table and the
    // empty price table.
    EXPECT_EQ(Log::TakeErrors().size(), 3u);
    // The French table cannot be parsed, so the English text still answers.
    EXPECT_EQ(data->GetGameTextByID(2), "two");
    EXPECT_EQ(GameManager::Instance()->GetCurrentLanguage(), 0);
    EXPECT_FALSE(data->HasShopPrice(1, 1, PartType::MAIN));
    EXPECT_TRUE(data->HasShopPrice(1, 1, PartType::SUB));
}

TEST_F(CatalogueTest, EveryPartIsNamedPricedAndGainsPowerAtEachLevel) {
    const GameData& data = Catalogue();
    // Ties a part type to its number of parts and to the method that computes its power, so that
    // one loop can test three methods of the same signature.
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
                // At level 1 the comparison is with level 0, so the first level has to add power
                // too. ASSERT ends the test at the first failure instead of repeating it for the
                // remaining levels.
                ASSERT_GT((data.*power)(id, level, 1), (data.*power)(id, level - 1, 1)) << level;
            }
            // Rank 2 doubles the power of rank 1; the tolerance of 1 leaves room for rounding to
            // whole points.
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
    // The benefit line is text 175 followed by a space and the number.
    EXPECT_EQ(data.GetVipPackageByRank(4)->GetPermanentBenefitDescriptions().at(1), data.GetGameTextByID(175) + " 15");
}

TEST_F(CatalogueTest, Formulas) {
    std::vector<int> targets;
    // Levels 1 to 10 follow 20 + 10 x level x (level - 1) / 2: level 4 gives 20 + 60 = 80 and
    // level 10 gives 470. The next two steps widen to 200 and 220.
    for (int level = 0; level <= 12; ++level) targets.push_back(GameData::GetNextTargetEndlessMission2(level));
    EXPECT_THAT(targets, ElementsAre(0, 20, 30, 50, 80, 120, 170, 230, 300, 380, 470, 670, 890));

    for (const auto& [points, rank] : {std::pair{99, 0}, {100, 1}, {20000, 8}, {1000000, 10}})
        EXPECT_EQ(Catalogue().GetVipRank(points), rank);
    for (const auto& [gold, coins] : {std::pair{5, 1}, {999, 1}, {1000, 2}, {10000, 3}}) {
        EXPECT_EQ(GameData::GetGoldPiece(gold, CharacterSize::SMALL), coins);
    }
    // Every size takes exactly one number from the generator, the small one included.
    std::vector<int> after;
    for (const auto size : {CharacterSize::SMALL, CharacterSize::MEDIUM, CharacterSize::LARGE, CharacterSize{0}}) {
        // The same seed before each call makes the draw that follows comparable: it would differ
        // if a call took more or fewer numbers.
        Random::Seed(7);
        GameData::GetGoldPiece(500, size);
        after.push_back(Random::Range(0, 1 << 30));
    }
    // The reference takes one number by hand; the one after it must equal what followed each call.
    Random::Seed(7);
    Random::Range(0, 2);
    EXPECT_THAT(after, testing::Each(Random::Range(0, 1 << 30)));
    for (const auto& [level, stars] : {std::pair{10, 0}, {11, 1}, {39, 3}, {40, 4}})
        EXPECT_EQ(GameData::GetStarByLevel(level), stars);
    // The next world needs more than 180 kills; 180 itself is not enough.
    for (const auto& [kills, world] : {std::pair{0, 0}, {180, 0}, {181, 1}}) {
        Profile().m_TotalDestroyedEnemyEndlessMode = kills;
        EXPECT_EQ(Profile().GetMinLevelOfEndlessMode(), world);
    }
}

TEST_F(CatalogueTest, FormulasMatchTheirWorkedFigures) {
    // A gem stands for 75 gold, so 7500 / 75 = 100, and a sum below 75 still counts as one gem.
    for (const auto& [gold, gems] : {std::pair{74, 1}, {75, 1}, {150, 2}, {7500, 100}})
        EXPECT_EQ(GameData::ConvertGoldToDiamond(gold), gems) << gold;
    EXPECT_EQ(GameData::ConvertGoldPriceToGemPrice(5000), 30);
    EXPECT_EQ(GameData::ConvertGoldToDiamondSpecial(49), 1);
    // The price grows by 500 for each five levels passed, in whole steps: 12 / 5 = 2, so 1000 + 2
    // x 500 = 2000.
    for (const auto& [passed, price] : {std::pair{0, 1000}, {4, 1000}, {5, 1500}, {12, 2000}}) {
        Profile().m_IndexLevelPass = passed;
        EXPECT_EQ(GameData::GetReplacePlanePrice(), price) << passed;
    }
    Profile().m_IndexLevelPass = 1000;
    EXPECT_EQ(Catalogue().GetPreBoosterPackagedInfo(PreBoosterType::DOUBLE_COIN)->GetPrice(), 0)
        << "no row in the gold booster table";

    // The third figure is the sum of the targets of the levels before, as listed in Formulas: for
    // level 4, 20 + 30 + 50 = 100. From level 1 the reward is 200 + 100 x level x (level - 1) / 2,
    // so level 4 pays 800. Level -1 pays the same as level 1.
    for (const auto& [level, reward, earlier] : {std::tuple{-1, 200, 0},
                                                 {0, 0, 0},
                                                 {1, 200, 0},
                                                 {2, 300, 20},
                                                 {3, 500, 50},
                                                 {4, 800, 100},
                                                 {10, 4700, 1380}}) {
        EXPECT_EQ(GameData::GetEndlessMissionReward(level), reward) << level;
        EXPECT_EQ(GameData::GetNextTargetEndlessMission(level), earlier) << level;
    }
    // The suffix is one less than the booster, held between 0 and 5: 3 gives 2, 9 gives 5 and 0
    // stays 0.
    for (const auto& [booster, suffix] : {std::pair{0, "0"}, {1, "0"}, {3, "2"}, {9, "5"}})
        EXPECT_EQ(GameData::GetExtensionByBooster(booster), suffix);
    // The count is random for the large size, hence twenty draws. The small size gives 2 coins for
    // 1000 gold, and 12 to 20 in even numbers is 6 to 10 times that.
    for (int i = 0; i < 20; ++i) {
        const int coins = GameData::GetGoldPiece(1000, CharacterSize::LARGE);
        EXPECT_TRUE(coins >= 12 && coins <= 20 && coins % 2 == 0) << coins;
    }

    const GameData& data = Catalogue();
    EXPECT_EQ(GameData::GetPlayerExplosionColorType(6), BulletExplosionColor::NORMAL);
    EXPECT_EQ(GameData::GetPlayerExplosionColorType(3), BulletExplosionColor::GREEN);
    EXPECT_EQ(data.GetMainPosition(2, 5), Vec3(0, -0.375f, 0));
    EXPECT_EQ(data.GetMainPosition(2, 6), Vec3(0, 0, 0));
    EXPECT_EQ(data.GetMainPosition(4, 1), Vec3(0, 0, 0));
    EXPECT_EQ(data.GetPartInfo(1, PartType::NONE), nullptr);
    // The title falls back to the main ship's for PartType::NONE, whereas GetPartInfo answers null
    // for it.
    EXPECT_EQ(data.GetMachineTitle(PartType::NONE, 1), "Main Ship");
    EXPECT_EQ(data.GetMissionReward(999, GameMode::NORMAL, MissionTargetID::PASSED_LEVEL), 0);
    EXPECT_EQ(data.GetMissionReward(1, GameMode::NORMAL, MissionTargetID::TOTAL_DESTROYED), 0);
    EXPECT_EQ(GameData::GetCurrencyChannelFromPackageSource(PACK_SOURCE::ONLINE), CURRENCY_CHANNEL::NONE);
    EXPECT_EQ(GameData::GetCurrencyChannelFromPackageSource(PACK_SOURCE::IAP_PACKAGE), CURRENCY_CHANNEL::IAP);
    const int rank1 = data.GetAttackMainShipPoint(1, 10, 1);
    // Rank 0 counts as rank 1.
    EXPECT_EQ(data.GetAttackMainShipPoint(1, 10, 0), rank1);
    EXPECT_NEAR(data.GetAttackMainShipPoint(1, 10, 3), 3 * rank1, 2);
    EXPECT_EQ(data.GetAttackMainShipPoint(1, 0, 1), 0);
    // Worked by hand in single precision from the shipped tables at level 10. Main ship 1: weapon 1 deals
    // 34 + 0.17 x 10 every 0.132 - 0.0003 x 10 s, so 276.7 % a second of its 190: 525. Sub-ship 1: weapon 101,
    // 258 every 1.18 s of 4 x 38: 332. Core power 1: 750 HP. A card 5 of 10 % raises the 190 to 209: 578.
    Profile().m_Cards.clear();
    EXPECT_EQ(data.GetAttackMainShipPoint(1, 10, 1), 525);
    // Exactly twice the whole 525: the fraction is cut before the rank multiplies, as 525.8
    // doubled would give 1051.
    EXPECT_EQ(data.GetAttackMainShipPoint(1, 10, 2), 1050);
    EXPECT_EQ(data.GetAttackSubShipPoint(1, 10, 1), 332);
    EXPECT_EQ(data.GetPowerCorePoint(1, 10, 1), 750);
    EXPECT_EQ(data.GetPowerCorePoint(1, 0, 1), 0);
    Profile().m_Cards.push_back({.id = 5, .currentValue = 10});
    EXPECT_EQ(data.GetAttackMainShipPoint(1, 10, 1), 578);
    EXPECT_EQ(data.GetAttackSubShipPoint(1, 10, 1), 332) << "card 5 serves the main ship alone";

    PartInfo weapon;
    weapon.attackSpeed = 1.0f;
    weapon.increaseAttackSpeed = 0.05f;
    weapon.bulletAmount = 3;
    weapon.bulletIncreaseAmount = 0.5f;
    // 1.0 - 0.05 x 30 would be -0.5, so the main fighter is held at 0.01 and an enemy at the
    // minimum passed in, 0.4. At level 4 the result of 0.8 lies above that minimum and stands.
    EXPECT_FLOAT_EQ(weapon.GetAttackSpeedByLevel(30, IngameType::MAIN_FIGHTER, 0.4f), 0.01f);
    EXPECT_FLOAT_EQ(weapon.GetAttackSpeedByLevel(30, IngameType::ENEMY, 0.4f), 0.4f);
    EXPECT_FLOAT_EQ(weapon.GetAttackSpeedByLevel(4, IngameType::ENEMY, 0.4f), 0.8f);
    EXPECT_EQ(weapon.GetBulletAmountByLevel(1, IngameType::ENEMY), 3);
    // 3 + 0.5 x (4 - 1) = 4.5, cut to 4.
    EXPECT_EQ(weapon.GetBulletAmountByLevel(4, IngameType::ENEMY), 4);
    EXPECT_EQ(weapon.GetBulletAmountByLevel(4, IngameType::MAIN_FIGHTER), 0);

    ShopPrice prices;
    prices.m_Price = {100, 7500, 0, 0, 0};
    SkillInfo skill;
    skill.skillValues = {1, 2, 3, 4, 5};
    skill.initShopPrice(&prices);
    // Levels outside 1 to 5 take the nearest value, so 0 reads the first and 7 the fifth.
    EXPECT_EQ(skill.GetValueByLevel(0), 1);
    EXPECT_EQ(skill.GetValueByLevel(7), 5);
    // 100 gold at 75 a gem is 1.33, cut to 1.
    EXPECT_EQ(skill.GetDiamondPrice(1), 1);
    EXPECT_EQ(skill.GetDiamondPrice(2), 100);

    // One ship at its required level is enough: a main ship of 2 falls short of 10, but the
    // sub-ship has its 5. With 9 and 4 both fall short.
    EXPECT_TRUE((LevelCondition{.level = 1, .mainShipLevel = 10, .subShipLevel = 5}.IsGoodToPlay(2, 5)));
    EXPECT_FALSE((LevelCondition{.level = 1, .mainShipLevel = 10, .subShipLevel = 5}.IsGoodToPlay(9, 4)));
    const IAPPackage* gems150 = data.GetIAPPackByID(3);
    ASSERT_TRUE(gems150 && gems150->isEffectByK);
    EXPECT_EQ(gems150->GetGemEarn(), 150);
}

}  // namespace
}  // namespace q7
