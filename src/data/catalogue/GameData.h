/*
 * Load fills the lists and maps in an order that lets later loaders use earlier tables, and the
 * queries then search them by id, level, rank or key. Some formulas join several tables: a ship's
 * power score combines its record, its first weapon, the power row of the level, the rank bonuses
 * and the player's cards. Parts of the state can still change after Load: a language switch
 * replaces the texts, the VIP ranks can be rewritten, and packs can gain or lose their double-gem
 * mark. The containers are public, so other code can reach the records without going through the
 * look-ups.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/DevicePiecePackage.h"
#include "data/Language.h"
#include "data/catalogue/CardInfo.h"
#include "data/catalogue/CharacterInfo.h"
#include "data/catalogue/IAPPackage.h"
#include "data/catalogue/PartInfo.h"
#include "data/catalogue/PreBoosterPackageInfo.h"
#include "data/catalogue/Prices.h"
#include "data/catalogue/Records.h"
#include "data/catalogue/RewardPackages.h"
#include "data/catalogue/SkillInfo.h"
#include "data/profile/MachinePart.h"
#include "engine/base/Math.h"

namespace q7 {

/// The configuration catalogue: the tables under "Data/", the current language's texts, the catalogues written in
/// code, and the formulas over them. Records stay where they are for the whole run, so pointers to them may be kept.
/// A look-up that finds nothing gives null.
class GameData {
public:
    static constexpr const char* key_main_selling = "key_main_selling";
    static constexpr const char* key_sub_selling = "key_sub_selling";
    static constexpr const char* key_core_selling = "key_core_selling";
    static constexpr int GOLD_LIFE_PRICE = 1000;
    static constexpr int GEM_LIFE_PRICE = 7;

    // Must run before the look-ups are used, and the game manager must already hold the chosen
    // language, which decides the first text table. If that leaves no texts, English is loaded
    // instead.
    void Load();

    // Texts
    /// Switches the language and raises "UpdateText". A table that cannot be read changes nothing.
    void LoadGameText(LANGUAGE_ID language);
    // An unknown id gives a shared empty string. The reference may lead into m_GameTexts, so copy
    // the text if it has to outlive a language switch.
    const std::string& GetGameTextByID(int id) const;
    const LanguageInfo* GetLanguageInfo(LANGUAGE_ID language) const;
    const std::vector<LanguageInfo>& GetLanguageInfos() const { return m_LanguageInfoList; }
    std::string GetRandomTips() const;
    std::string GetMachineTitle(PartType type, int id) const;
    std::string GetUpgradeInfomation(PartType type, int id) const;

    // Ships, enemies and parts
    const CharacterInfo* GetFighterInfo(int id) const;
    const CharacterInfo* GetSubFighter(int id) const;
    const CharacterInfo* GetEnemyInfo(int id) const;
    const std::vector<CharacterInfo>& GetFighterInfos() const { return m_FighterInfoList; }
    const std::vector<CharacterInfo>& GetSubFighterInfos() const { return m_SubFighterInfoList; }
    EnemyType GetEnemyType(int id) const;
    // The type picks the list before the id is searched, so ids need to be unique only within one
    // type. A type without a list gives null.
    const PartInfo* GetPartInfo(int id, PartType type) const;
    const PowerInfo* GetPowerInfo(int level) const;
    const PetInfo* GetPetInfoByID(int id) const;
    // Grows in a straight line from the level 0 value: 100 HP with 20 per level gives 160 at level
    // 3.
    static int GetEnemyHP(const CharacterInfo& enemy, int level) { return enemy.hp + level * enemy.increaseHP; }
    static int GetDamage(const PartInfo& weapon, int level);
    static CharacterSize GetSizeType(const std::string& letter);
    static float GetSize(CharacterSize size);
    static int GetStarByLevel(int level);
    static std::string GetExtensionByBooster(int boosterLevel);
    // Starts at level 1; the fields not set here keep MachinePart's defaults.
    static MachinePart GetFreshMachinePart(int id, PartType type);

    // Ranks and power scores
    const MachineRankConfig* GetMachineRankConfig(int rank) const;
    std::string GetRankTiltle(int rank) const;
    int GetRankChangedValue(int rank) const;
    int GetTargetPieceToRank(int nextRank) const;
    // Only rank 2 has its own letter; ranks 1 and 3 both take "a".
    static std::string GetSkinLetterByRank(int rank) { return rank == 2 ? "b" : "a"; }
    // Reads the player's card bonus from the profile, so the profile must be available and the
    // score moves when that bonus changes. Level 0 or a level without a power row gives 0.
    int GetAttackMainShipPoint(int id, int level, int rank) const;
    int GetAttackSubShipPoint(int id, int level, int rank) const;
    int GetPowerCorePoint(int id, int level, int rank) const;

    // Skills and cards
    const SkillInfo* GetSkillInfo(int id) const;
    const CardInfo* GetCardInfo(int id) const;
    const std::vector<SkillInfo>& GetListSkillInfo() const { return m_SkillInfos; }
    const std::vector<CardInfo>& GetCardInfoList() const { return m_CardInfos; }
    const ShopPrice* GetSkillPrice(int id) const;
    const ShopPrice* GetCardPrice(int id) const;

    // Levels and missions
    const LevelCondition* GetLevelCondition(int level) const;
    // A level without a reward row gives 0 silently, unlike GetLevelCondition, which logs it.
    int GetMissionReward(int level, GameMode mode, MissionTargetID mission) const;
    /// The kills that one endless mission asks for.
    static int GetNextTargetEndlessMission2(int level);
    /// The kills that all earlier endless missions ask for together.
    static int GetNextTargetEndlessMission(int level);
    static int GetEndlessMissionReward(int level);
    /// How many coins a drop of that much gold is split into.
    static int GetGoldPiece(int gold, CharacterSize size);

    // Prices
    /// Whether the tables price this upgrade. Without a price it must be refused: GetShopPrice then gives 0.
    bool HasShopPrice(int id, int level, PartType type) const;
    int GetShopPrice(int id, int level, PartType type) const;
    // Rounds down, but never below one diamond: 149 gold costs 1 and 150 costs 2. Zero gold also
    // gives 1, so a free item has to be handled before calling.
    static int ConvertGoldToDiamond(int gold) { return gold < 75 ? 1 : gold / 75; }
    // The same rule at a dearer rate: 150 gold gives 3 here and 2 above.
    static int ConvertGoldToDiamondSpecial(int gold) { return gold < 50 ? 1 : gold / 50; }
    // Dividing first makes the price move in steps of 5: 1499 gold gives 5 and 1500 gives 10.
    // There is no minimum, so less than 750 gives 0.
    static int ConvertGoldPriceToGemPrice(int gold) { return gold / 750 * 5; }
    static int GetGoldLifePrice(int lives) { return lives * GOLD_LIFE_PRICE; }
    static int GetGemLifePrice(int lives) { return lives * GEM_LIFE_PRICE; }
    static int GetReplacePlanePrice();
    static int GetNormalBoxPrice() { return 5000; }  ///< Gold.
    static int GetEpicBoxPrice() { return 200; }     ///< Gems.
    int GetBetPrice(int levelsPassed) const;
    const PreBoosterPackageInfo* GetPreBoosterPackagedInfo(PreBoosterType type) const;
    const PreBoosterPackageInfo* GetSuperPreBoosterPackageInfo(SuperPreBoosterType type) const;
    static CURRENCY_CHANNEL GetCurrencyChannelFromPackageSource(PACK_SOURCE source);
    static CONSUME_CHANNEL GetConsumeChannelFromShopItem(PartType type);

    // Piece offers
    int GetMainShipPiecePriceByID(int id) const;
    int GetSubShipPiecePriceByID(int id) const;
    int GetCorePowerPiecePriceByID(int id) const;
    static std::pair<int, int> GetMinMaxPieceByID(int id);
    DevicePiecePackage CreateNewMainDevicePack() const;
    DevicePiecePackage CreateNewSubDevivePack() const;
    DevicePiecePackage CreateNewCoreDevivePack() const;

    // Shop packs
    const std::vector<IAPPackage>& GetIAPList() const { return m_IAPPackages; }
    const std::vector<IAPPackage>& GetSaleIAPPackage() const { return m_IAPPackagesSale; }
    // The list is read-only but the packs are not: through these pointers a caller can change the
    // entries of m_IAPPackages.
    const std::vector<IAPPackage*>& GetIAPGunPackages() const { return m_IAPGunPackages; }
    const std::vector<IAPPackage*>& GetStarterPackages() const { return m_StarterPackages; }
    const std::vector<TradingGoldPack>& GetTradingGoldList() const { return m_TradingGoldPackages; }
    const IAPPackage* GetIAPPackByID(int packID) const;
    const IAPPackage* GetIAPPackageByProductID(const std::string& productID) const;
    const IAPPackage* GetIAPPackageSaleByID(int packID) const;
    const IAPPackage* GetSaleIAPPackageByProductID(const std::string& productID) const;
    const TradingGoldPack* GetTradingGoldPackage(int id) const;
    static int GetSaleExpiredTime() { return 86400; }  ///< Seconds.
    /// Takes the double-gem mark off the packs already bought.
    void UpdateIAPPackageState();
    void SetDoubleForAllGemPack(bool isDouble);

    // Rewards
    const std::vector<OnlinePackage>& GetOnlinePackages() const { return m_OnlinePackages; }
    const std::vector<SpinPackage>& GetSpinPackages() const { return m_SpinPackages; }
    const std::vector<BoxRewardPackage>& GetNormalBoxRewardPackages() const { return m_NormalBoxRewardPackages; }
    const std::vector<BoxRewardPackage>& GetEpicBoxRewardPackages() const { return m_EpicBoxRewardPackages; }
    const BoxRewardPackage* GetNormalRewardByID(int id) const;
    const BoxRewardPackage* GetEpicRewardByID(int id) const;
    const std::vector<DailyGiftPack>& GetDailyGift() const { return m_DailyGiftPacks; }
    const DailyGiftPack* GetDailyGiftPackByDay(int day) const;
    const VipPackage* GetVipPackageByRank(int rank) const;
    int GetVipRank(int vipPoints) const;
    /// Rewrites the VIP ranks, whose benefit lines are in the current language.
    void LoadVipPackage();

    // Colours and offsets
    static Color GetBulletColor(int milestone);
    /// Which of the six bullet colours a milestone takes; beyond them, the first milestone's.
    static int GetBulletColorIndex(int milestone);
    Color GetExplosionColor(BulletExplosionColor color) const;
    static BulletExplosionColor GetPlayerExplosionColorType(int milestone);
    Color GetAuraItemColor(int id) const;    ///< From 1.
    Color GetShieldAuraColor(int id) const;  ///< From 0.
    Color GetBullet12MainColor(int level) const;
    Color GetBullet12OuterColor(int level) const;
    Color GetItemColor(Item item) const;
    Vec3 GetMainPosition(int weaponID, int level) const;
    Vec3 GetShieldPosition(int id, int level) const;

    bool IsTestDevice(const std::string& deviceID) const;

    // Look-ups return addresses inside these vectors, so adding, removing or sorting records after
    // loading could leave held pointers dangling or on the wrong record.
    std::vector<CharacterInfo> m_FighterInfoList;
    std::vector<CharacterInfo> m_SubFighterInfoList;
    std::vector<CharacterInfo> m_EnemyInfoList;
    // CharacterInfo::weapons holds ids into this list; the power score uses a ship's first one.
    std::vector<PartInfo> m_MainPartInfoList;
    // Holds the parts of type COREPOWER, which GetPartInfo searches here.
    std::vector<PartInfo> m_ShieldPartInfoList;
    std::vector<PartInfo> m_SubPartInfoList;
    // Searched by level; its damage and HP are what the three power scores start from.
    std::vector<PowerInfo> m_PowerInfoList;
    std::map<int, std::vector<Vec3>> m_MainPositionMap;
    std::map<int, std::vector<Vec3>> m_ShieldPositionMap;
    std::vector<Color> m_ExplosionColor;
    std::vector<Color> m_AuraItemColor;
    std::vector<Color> m_ShieldAura;
    std::vector<SkillInfo> m_SkillInfos;
    std::vector<CardInfo> m_CardInfos;  ///< Owned cards point into it: sort a copy.
    std::vector<AchievementInfo> m_AchievementInfos;
    std::vector<IAPPackage> m_IAPPackages;  ///< Every pack but the sale packs; the three lists of pointers lead here.
    // These pointers stay valid only while m_IAPPackages does not reallocate, so appending a pack
    // there after they are taken could leave them dangling.
    std::vector<IAPPackage*> m_IAPGemPackages;
    std::vector<IAPPackage> m_IAPPackagesSale;
    std::vector<IAPPackage*> m_IAPGunPackages;
    std::vector<IAPPackage*> m_StarterPackages;
    std::vector<TradingGoldPack> m_TradingGoldPackages;
    std::vector<MissionReward> m_MissionRewards;
    std::vector<DailyGiftPack> m_DailyGiftPacks;
    std::vector<VipPackage> m_VipPackages;
    std::vector<OnlinePackage> m_OnlinePackages;
    std::vector<SpinPackage> m_SpinPackages;
    std::vector<BoxRewardPackage> m_NormalBoxRewardPackages;
    std::vector<BoxRewardPackage> m_EpicBoxRewardPackages;
    std::vector<Color> m_Bullet12MainColors;
    std::vector<Color> m_Bullet12OuterColors;
    std::vector<std::string> m_DeviceIDs;
    // Ids of texts, not the texts themselves, so a tip drawn after a language switch comes out in
    // the new language.
    std::vector<int> m_TipKeys;
    std::vector<UnlockCondition> m_UnlockMainCondition;
    std::vector<UnlockCondition> m_UnlockSubCondition;
    std::vector<UnlockCondition> m_UnlockCorePowerCondition;
    std::vector<LanguageInfo> m_LanguageInfoList;
    // Owning the packages through unique_ptr makes the catalogue impossible to copy, so pass it by
    // reference.
    std::map<PreBoosterType, std::unique_ptr<PreBoosterPackageInfo>> m_PreBoosterPackageInfos;
    std::map<SuperPreBoosterType, std::unique_ptr<PreBoosterPackageInfo>> m_SuperPreBoosterPackageInfos;
    std::map<int, ShopPrice> m_ShopMainShipPrices;
    std::map<int, ShopPrice> m_ShopSubShipPrices;
    std::map<int, ShopPrice> m_ShopCorPowerPrices;
    std::map<int, ShopPrice> m_SkillPrices;
    // Map entries keep their address while others are added, so a card can hold a pointer to its
    // price row; erasing or clearing would break it.
    std::map<int, ShopPrice> m_CardPrices;
    std::map<int, PetInfo> m_PetInfos;
    std::map<int, std::string> m_GameTexts;
    std::map<int, int> m_BetGoldPrices;
    std::map<int, LevelCondition> m_LevelConditions;
    // Keyed by rank from 1 to 3. RankFactor adds up the entries up to the wanted rank, so changing
    // one also moves the scores of the ranks above it.
    std::map<int, MachineRankConfig> m_MachineRankConfigs;
    std::map<Item, Color> m_ItemColors;

private:
    // GameDataTables.cpp
    void LoadMainWeapons();
    void LoadSubPart();
    void LoadPowerCore();
    void LoadFighter();
    void LoadSubFighter();
    void LoadEnemy();
    void LoadPower();
    void LoadAchievement();
    void LoadUnlockCondition();
    void LoadLevelConditions();
    void LoadMissionReward();
    void LoadBetGoldPrice();
    void LoadShopPrice();
    void LoadPetInfo();
    void LoadSkillPrice();
    void LoadSkillInfo();
    void LoadCardPrice();
    void LoadCardInfo();

    // GameDataShop.cpp
    void LoadIAPPack();
    void LoadSaleIAPPackage();
    void LoadGunPack();
    void LoadTradingGoldPackage();
    void LoadPreBoosterPackage();
    void LoadSuperPreBoosterPackage();

    // GameDataRewards.cpp
    void LoadDailyGift();
    void AddDailyGiftPack(DailyGiftType type, Item currency, int currencyAmount, Item item, int itemAmount);
    void LoadOnlinePackage();
    void LoadSpinPackage();
    void LoadBoxRewardPackages();
    void LoadEpicBoxRewards();

    // GameDataLooks.cpp
    void LoadBullet12Color();
    void LoadItemColors();
    void LoadEffectColors();
    void LoadPartOffsets();

    // GameData.cpp
    void LoadMachineRankConfig();
    void LoadDeviceIDs();
    // Gives each language the name of its text table; Load calls it before the first LoadGameText.
    void LoadLanguageInfo();
    void LoadTips();
};

/// The game controller's catalogue.
GameData& Catalogue();

}  // namespace q7
