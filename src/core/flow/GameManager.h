/// The game controller. It lives for the whole run, owns the catalogue, changes scenes, and runs each game from its
/// start to its result.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "core/framework/ChanceTable.h"
#include "data/ActorKinds.h"
#include "data/Economy.h"
#include "data/GameModes.h"
#include "engine/platform/DateTime.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "services/social/SocialUserInfo.h"

namespace q7 {

class AnalyticsManager;
class CameraController;
class Character;
class EndlessSpawner;
class EndlessSpawnerEditor;
class EnviromentController;
class Fighter;
class GameData;
class GameServiceManager;
class HpBarManager;
class Image;
class MapGroup;
class Player;
class PushNotificationManager;
class WinDetectingCollider;
enum class ItemType;

enum class GameState { MENU, INGAME };

class GameManager : public Component {
public:
    /// HP percentages for small enemies and meteorites, for towers and medium enemies, and for bosses.
    using EnemyHpBonus = std::array<double, 3>;

    static Ref<GameManager> Instance();
    GameManager();
    ~GameManager() override;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    void OnDestroy() override;

    // Scenes: GameManager.cpp
    /// Goes through the loading screen and calls back once the scene is active. Ignored while a change is under way.
    void ChangeScene(std::string name, Callback callback = {});
    void ChangeToStartMenu();
    bool IsChangingScene() const { return m_IsChangingScene; }
    const std::string& GetScenename() const { return m_CurrentSceneName; }
    void SetSceneName(std::string name) { m_CurrentSceneName = std::move(name); }
    /// Leaves a game for the main menu.
    void OnHome();
    /// Tidies up for another duel or boss event, without leaving the scene.
    void OnHomeNextMatch();

    // Starting a game: GameManagerStart.cpp
    void StartGame();
    PlayMode GetCurrentPlayMode() const;
    GameMode GetCurrentGameMode() const;
    /// Creates the pools of a play mode; the designer's variant has none of its own.
    void InitObjectByPlayMode(PlayMode mode);
    /// Creates the bullet pool that an enemy needs, if it is missing.
    void InitBulletByEnemyID(int enemyID, int amount);
    /// Whether it was consumed for this game.
    bool IsUsingPreBooster(PreBoosterType type) const;
    double GetEnemyHPConfig(EnemyType type) const { return GetEnemyHPConfig(type, GetCurrentGameMode()); }
    double GetEnemyHPConfig(EnemyType type, GameMode mode) const;
    const EnemyHpBonus& GetEnemyHpConfigs(GameMode mode) const;

    // Playing and ending it: GameManagerOutcome.cpp
    bool IsGoodToPause() const { return !IsWon && !IsLoss && !IsPreLose; }
    void SlowDown();
    void NormalUp();
    /// Starts looking, once a second, whether the level is cleared. The endless modes never are.
    void StartWin();
    /// Moves the level-end trigger and switches it on.
    void ActiveWinDetectingCollider(Vec3 position);
    void SetActiveWinDetectingCollider(bool active);
    void SetActiveWinDetectingCollider2(bool active);
    /// Win and Lose do nothing once the game is decided.
    void Win();
    void Lose(float waitingTime);
    /// The ship has been destroyed: offers a revive, or loses.
    void Judge();
    /// The same in the duel and the boss event, which have no revive.
    void WaitForWinner();
    /// The duel's opponent is down: after a moment the HUD says that the duel is won.
    void SpectatorOpponentComplete();
    bool IsGoodToRevive() const;
    void Revive();
    void UpdateQuestProgress(bool isWin);
    /// A dead ship scores nothing.
    void AddScoresByHP(int maxHp);
    void AddScores(double scores);
    void ClearScores() { m_CurrentScores = 0; }
    double GetCurrentScores() const { return m_CurrentScores; }
    void IncreasePassedWave(int amount) { m_TotalPassedWave += amount; }
    int GetTotalPassedWave() const { return m_TotalPassedWave; }

    // Drops: battle/drops/GameManagerDrops.cpp
    void DeadDropItem(Character& character, Vec3 position, int goldPiece, bool isDropItem);
    void DropGold(int amount, Vec3 position, Vec3 direction);
    /// 1 is a booster, 2 a super booster.
    void DropPowerBoosterItem(Vec3 position, int isSuper);
    void DropPartItem(Vec3 position);
    int GetStrongerPart(const std::vector<int>& ids, PartType type);
    void ForceDrop(Vec3 position);
    void ForceDrop(Vec3 position, ItemType type);
    void DropBossModeReward(Vec3 position, ItemType selectType);
    void SetDropMainWeaponCooldown(float seconds) { m_DropMainWeaponCooldown = seconds; }
    void SetDropSubShipCooldown(float seconds) { m_DropSubShipCooldown = seconds; }
    void SetDropCorePowerCooldown(float seconds) { m_DropCorePowerCooldown = seconds; }
    void UpdateMediumDropChance(int currentBooster);
    bool IsGoodToDropFromMediumEnemy() const;

    // Pictures of players: services/social/GameManagerSocial.cpp. An image keeps its sprite if the download fails.
    void GetProfilePicture(std::string address, Ref<Image> image);
    void GetProfilePictureById(std::string_view socialId, Ref<Image> image);
    /// Keeps the friends, and each one's picture in a child of this object.
    void OnGetFriendSuccess(std::vector<SocialUserInfo> friends);
    void OnGetFriendFail(std::string_view message);

    // Settings, where 1 is on and -1 off, and other services: GameManagerServices.cpp
    int GetSoundState() const;
    int GetMusicState() const;
    int GetVibrateState() const;
    void SetSoundState(int value);
    void SetMusicState(int value);
    void SetVibrateState(int value);
    int GetCurrentLanguage() const;
    void SetCurrentLanguage(int id);
    bool IsInGodMode() const;
    bool IsInDebugMode() const;
    bool IsTestDevice() const { return m_IsTestingDevice; }
    const std::string& GetDeviceID() const { return m_DeviceID; }
    /// Refreshes dCurrent from the network, in the background.
    void LoadTimeCurrent();

    /// An explosion with its sound, for a CharacterSize number.
    void PutEffect(Vec3 position, int size);
    void PutEffect(Vec3 position, CharacterSize size) { PutEffect(position, static_cast<int>(size)); }
    Ref<SceneObject> PutEffect(std::string_view name, Vec3 position);

    // Pictures; empty when there is none.
    Sprite GetItemSpriteByID(Item item) const;
    Sprite GetUIDeviceSprite(int id, int rank, int level, PartType type) const;
    Sprite GetPieceSprite(int id, Item piece) const;
    Sprite GetPieceSprite(int id, PartType type) const;

    int GetRandomMainShipID() const;
    int GetRandomSubShipID() const;
    int GetRandomCorePowerID() const;
    int GetRandomPieceIDByPart(Item piece) const;
    Item GetRandomDevicePieceItem() const;
    /// Offers gold and a chance extra for one video. Nothing in the game asks for it.
    void ShowRewardVideoOffer(Callback closed);

    GameData& GetGameData() const { return *m_GameData; }
    const std::string& GetGameTextByID(int id) const;
    /// Less the player's discount.
    int GetUpgradePrice(int id, int level, PartType type) const;
    EnemyType GetEnemyType(int id) const;
    bool IsBossEnemy(int id) const { return GetEnemyType(id) == EnemyType::BOSS; }
    bool IsHasBoss() const;
    int GetFreeSpin() const;
    double GetKIAPConfig() const { return m_KNumberIapConfig; }
    void SetKIAPConfig(double multiplier) { m_KNumberIapConfig = multiplier; }
    /// No offer is pushed at the start or the end of a game.
    bool IsReadyShowPackBeginGame() const { return false; }
    bool IsReadyShowPackEndGame() const { return false; }
    void SubmitScores(int score);
    void ShowLeaderboard();

    Ref<Camera> GetMainCamera() const { return Camera::Main(); }
    /// The centre of the view, at z 0.
    static Vec3 CameraPosition() { return {Camera::Center(), 0}; }
    /// Strictly between the four borders.
    bool CheckInsideCamera(ObjectArg object) const;
    Ref<SceneObject> GetTopBorder() const;
    void ShakeCamera(float force);
    void CloudOut();

    /// The player's ship; none outside play.
    Ref<Fighter> GetFighter() const;
    void ActiveSkill();
    /// False if no shield started.
    bool ActiveSuperShield();
    void ActiveSuperBoom();
    void ChangeControlMode(ControlMode mode);
    void DefeatBoss();
    float GetMagnetPowerSpeed() const;

    Ref<Player> GetPlayer() const { return m_Player; }
    void RegisterPlayer(Ref<Player> player) { m_Player = player; }
    Ref<CameraController> GetCameraController() const { return m_CameraController; }
    void SetCameraController(Ref<CameraController> camera) { m_CameraController = camera; }
    Ref<EnviromentController> GetEnviromentController() const { return m_EnviromentController; }
    void SetEnviromentController(Ref<EnviromentController> environment) { m_EnviromentController = environment; }
    Ref<WinDetectingCollider> GetWinDetectCollider() const { return m_WinDetectCollider; }
    void SetWinDetectCollider(Ref<WinDetectingCollider> trigger) { m_WinDetectCollider = trigger; }
    void SetWinDetectCollider2(Ref<WinDetectingCollider> trigger) { m_WinDetectCollider2 = trigger; }
    int GetCurrentLevel() const { return m_CurrentLevel; }
    double GetInStageTime() const { return m_InStageTime; }
    bool IsPauseGame() const { return IsPause; }
    void SetPauseGame(bool paused) { IsPause = paused; }
    bool IsPreLoseGame() const { return IsPreLose; }
    bool IsImmortal() const { return isImmortal; }

    // Written by the scene's components when they are created.
    Ref<Player> m_Player;
    Ref<CameraController> m_CameraController;
    Ref<MapGroup> m_MapGroup;
    Ref<HpBarManager> m_HpBarManager;
    Ref<EnviromentController> m_EnviromentController;
    Ref<EndlessSpawner> m_EndlessSpawner;
    Ref<EndlessSpawnerEditor> m_EndlessSpawnerEditor;
    /// The level-end trigger and the fore-win trigger.
    Ref<WinDetectingCollider> m_WinDetectCollider;
    Ref<WinDetectingCollider> m_WinDetectCollider2;
    /// The counters of the currency bar, which rewards fly to.
    Ref<SceneObject> m_GoldPos, m_GemPos, m_StarPos;

    // From the template
    Sprite m_GoldIcon, m_GemIcon, m_StarIcon, m_LifeIcon, m_ErrorIcon;
    /// By Item.
    std::vector<Sprite> m_ItemSprites;
    Template m_fxRewardPrefab;
    /// For every language but English.
    std::string m_SubFont;
    Ref<AnalyticsManager> m_AnalyticsManager;
    Ref<PushNotificationManager> m_PushManager;
    Ref<GameServiceManager> m_GameServiceManager;

    GameState m_GameState = GameState::MENU;
    std::string m_CurrentSceneName;
    /// Today, for the daily gift: universal time from the network, or else local time.
    DateTime dCurrent;
    float m_bossEventPoint = 0;

    // The running game
    /// Stops state machines, spawners, the camera and items, but not routines or contacts.
    bool IsPause = false;
    bool IsWon = false;
    bool IsLoss = false;
    /// The ship is destroyed and the revive offer is pending.
    bool IsPreLose = false;
    /// Every hit costs the ship 1 HP.
    bool isImmortal = false;
    bool isPlayingBossEvent = false;
    int m_CurrentLevel = 1;
    /// Scaled seconds since the start, pauses and banners included.
    double m_InStageTime = 0;
    double m_CurrentScores = 0;
    int m_TotalReviveThisGame = 0;
    int m_TotalPassedWave = 0;
    /// The damage dealt in this boss event.
    float m_bossEventPointTemp = 0;
    float m_MagnetPowerSpeed = 1.5f;

    // Drops
    ChanceTable<ItemType> m_ChanceDropTable;
    ChanceTable<bool> m_ChanceDropFromMediumTable;
    int m_MaxMediumDropRate = 90;
    float m_BoosterDropCooldown = 15;
    float m_CurrentBoosterDropCooldown = 0;
    float m_DropMainWeaponCooldown = 10;
    float m_DropSubShipCooldown = 10;
    float m_DropCorePowerCooldown = 10;

private:
    Routine OnChangingScene();
    void OnActiveSceneChanged();
    void OnStartMenuShown();
    void OnHomeShown();
    void UpdateText();

    void EndStartHold();
    void ConsumePreBoosters();
    void ConsumeSuperPreBoosters();
    void SetupPlayMode(PlayMode mode);
    void SetupCampaignMode();
    void SetupTrialMode() { SetupCampaignMode(); }
    void SetupEndlessMode();
    void SetupDrops(int boosterWeight, int nothingWeight);
    void InitCampaignObjects();
    void InitEndlessObjects();

    void CheckWin();
    void SetupWin2();
    /// True if the level had not been passed before.
    bool RecordPassedLevel();
    int PayBossEventPoints();
    void LoseShip();
    Routine OnWinning(int reward);
    Routine OnLosing(float waitingTime, int reward);
    Routine OnAskingRevive();
    Routine OnWaitingOpponentComplete();

    bool AreDeveloperKeysOn() const;
    void HandleDeveloperKeys();
    void HandleGoldKey();
    Routine RequestDate();

    std::unique_ptr<GameData> m_GameData;
    std::string _SceneNext;
    Callback m_ChangeSceneCallback;
    bool m_IsChangingScene = false;
    std::vector<SocialUserInfo> m_Friends;
    std::string m_DeviceID;
    bool m_IsTestingDevice = false;
    double m_KNumberIapConfig = 1;

    bool IsReadyToCountTime = false;
    bool IsCheckingWin = false;
    float m_CheckingTime = 0;
    /// By PreBoosterType.
    std::array<bool, 4> m_CurrentUsingPreBooster{};
    /// The routine that leads to the revive offer or the result.
    TaskId m_Ending = TaskId::None;

    // Scratch space of the part drop
    std::vector<int> availablePartItems;
    ChanceTable<int> randomPartItemTable;
};

}  // namespace q7
