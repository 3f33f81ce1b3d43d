/*
 * Answers requests from the rest of the game by passing them to whatever holds the answer: the
 * platform's settings, the player's profile, the catalogue, the sprite manager, the camera or the
 * ship. The links to the camera, the player, the surroundings and the game service may be null,
 * and then a call does nothing or gives an empty answer. Several ship commands go through
 * GetFighter and test its result. The date is different: a coroutine fetches it and stores it in
 * dCurrent some time after the call.
 */
#include <ctime>
#include <iomanip>
#include <sstream>

#include "battle/spawners/MapGroup.h"
#include "battle/world/EnviromentController.h"
#include "combat/effects/Effect.h"
#include "combat/ship/Fighter.h"
#include "combat/ship/Player.h"
#include "core/assets/SpriteManager.h"
#include "core/audio/SoundManager.h"
#include "core/flow/CameraController.h"
#include "core/flow/GameManager.h"
#include "core/framework/EventManager.h"
#include "core/hooks/GameServiceManager.h"
#include "data/catalogue/GameData.h"
#include "data/profile/ProfileManager.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"

namespace q7 {
namespace {

constexpr float kEffectSeconds = 1;
constexpr float kSuperShieldSeconds = 5;
// Takes the place of m_MagnetPowerSpeed while the magnet pre-booster is in use; the two are not
// added.
constexpr float kMagnetBoosterSpeed = 12;
constexpr int kDeveloperGold = 1000;

/// "Mon, 05 Feb 2024 13:04:05 GMT", and no other form.
std::optional<DateTime> ParseHttpDate(const std::string& text) {
    std::istringstream stream(text);
    // Day and month names are matched in the stream's locale, so without this the English names
    // could fail under another global locale.
    stream.imbue(std::locale::classic());
    std::tm time{};
    stream >> std::get_time(&time, "%a, %d %b %Y %H:%M:%S GMT");
    // get_time is content with a matching start, so the ending is tested too: "... GMT+1" would
    // parse but is turned away here.
    if (!stream || !text.ends_with(" GMT")) return std::nullopt;
    // std::tm counts years from 1900 and months from 0: February 2024 is held as 124 and 1.
    return DateTime::FromCivil(time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min,
                               time.tm_sec);
}

/// An id from 1 upwards, by the weights given.
int DrawID(std::initializer_list<int> weights) {
    ChanceTable<int> table;
    int id = 0;
    // The id goes up even for a weight that addItem leaves out, so ids stay tied to positions:
    // {30, 0, 20} can give 1 or 3, but not 2.
    for (const int weight : weights) table.addItem(++id, weight);
    return table.GetRandomItem();
}

}  // namespace

// Settings

int GameManager::GetSoundState() const {
    return Platform::Settings().GetInt("Sound", 1);
}

int GameManager::GetMusicState() const {
    return Platform::Settings().GetInt("Music", 1);
}

int GameManager::GetVibrateState() const {
    return Platform::Settings().GetInt("Vibrate", 1);
}

void GameManager::SetSoundState(int value) {
    // Stored before the events go out, because listeners read the new value for themselves.
    Platform::Settings().SetInt("Sound", value);
    EventManager::TriggerEvent("MusicChange");
    EventManager::TriggerEvent("SoundChange");
}

void GameManager::SetMusicState(int value) {
    Platform::Settings().SetInt("Music", value);
    EventManager::TriggerEvent("MusicChange");
}

// Raises no event, so a change is noticed only when GetVibrateState is next asked.
void GameManager::SetVibrateState(int value) {
    Platform::Settings().SetInt("Vibrate", value);
}

int GameManager::GetCurrentLanguage() const {
    return Platform::Settings().GetInt("key_language");
}

void GameManager::SetCurrentLanguage(int id) {
    Platform::Settings().SetInt("key_language", id);
}

bool GameManager::IsInGodMode() const {
    return Platform::Settings().GetInt("key_god_mode") == 1;
}

bool GameManager::IsInDebugMode() const {
    return Platform::Settings().GetInt("key_debug_mode") == 1;
}

// A testing device or god mode is enough; debug mode has no say here.
bool GameManager::AreDeveloperKeysOn() const {
    return m_IsTestingDevice || IsInGodMode();
}

void GameManager::HandleDeveloperKeys() {
    const Ref<Fighter> ship = GetFighter();
    if (!ship || !AreDeveloperKeysOn()) return;
    // Space ends the game at once: in PvP by starting the ship's death, in other modes by winning.
    if (Input::KeyPressed(Key::Space) && GetCurrentPlayMode() == PlayMode::PM_PVP) {
        Log::Debug("Force lose");
        ship->OnStartDead();
    } else if (Input::KeyPressed(Key::Space)) {
        Log::Debug("Force win");
        Win();
    }
    // These keys are tested independently of Space and of each other, so several can act in one
    // call.
    if (Input::KeyPressed(Key{'q'})) ship->Show(false);
    if (Input::KeyPressed(Key{'w'})) ship->Show(true);
    if (Input::KeyPressed(Key{'l'})) ship->Dead();
}

// Needs no ship, unlike HandleDeveloperKeys, so it also works while GetFighter gives null.
void GameManager::HandleGoldKey() {
    if (Input::KeyPressed(Key{'g'}) && AreDeveloperKeysOn())
        ProfileManager::Instance()->AddGold(kDeveloperGold, CURRENCY_CHANNEL::LEVEL);
}

// The date

void GameManager::LoadTimeCurrent() {
    Start(RequestDate());
}

Routine GameManager::RequestDate() {
    const auto request = Platform::Http().Get(Platform::Service("networkTimeUrl"));
    while (!request->isDone) co_await WaitFrame();
    // A failed request falls back on the platform's clock. A reply whose date header does not
    // parse leaves dCurrent as it was.
    if (!request->error.empty()) {
        Log::Debug("Get date time error. ");
        dCurrent = Platform::Now();
    } else if (const auto date = ParseHttpDate(request->Header("date").value_or(""))) {
        dCurrent = *date;
    }
}

// Effects and pictures

void GameManager::PutEffect(Vec3 position, int size) {
    // Sizes 2 and 3 show Explosion_8 with sound 3, and size 1 shows Explosion_1 with sound 1. Any
    // other size still shows Explosion_1, but silently.
    const bool isLarge = size == 2 || size == 3;
    if (isLarge || size == 1) SoundManager::Instance()->PlayExplosionFx(isLarge ? 3 : 1);
    PutEffect(isLarge ? "Explosion_8" : "Explosion_1", position);
}

Ref<SceneObject> GameManager::PutEffect(std::string_view name, Vec3 position) {
    const Ref<SceneObject> object = SpriteManager::Instance()->SpawnPool(name);
    if (!object) return nullptr;
    // A pooled object may still have the scale of its last use.
    object->SetLocalScale(kOne);
    object->SetPosition(position);
    // The named prefab must carry an Effect component, since the result is used untested.
    object->GetComponent<Effect>()->Setup(kEffectSeconds);
    return object;
}

Sprite GameManager::GetItemSpriteByID(Item item) const {
    // A negative value would turn into a huge index, so the one comparison below covers both ends.
    const auto index = static_cast<size_t>(item);
    return index < m_ItemSprites.size() ? m_ItemSprites[index] : Sprite();
}

// Only main parts have a picture for each level: id 2, rank 3, level 4 gives "main_2_3_4", while a
// sub part gives "sub_2_3".
Sprite GameManager::GetUIDeviceSprite(int id, int rank, int level, PartType type) const {
    switch (type) {
        case PartType::MAIN: return Sprite::Find(fmt::format("main_{}_{}_{}", id, rank, level));
        case PartType::SUB: return Sprite::Find(fmt::format("sub_{}_{}", id, rank));
        case PartType::COREPOWER: return Sprite::Find(fmt::format("core_{}_{}", id, rank));
        default: return {};
    }
}

Sprite GameManager::GetPieceSprite(int id, Item piece) const {
    switch (piece) {
        case Item::MAIN_PIECE: return GetPieceSprite(id, PartType::MAIN);
        case Item::SUB_PIECE: return GetPieceSprite(id, PartType::SUB);
        case Item::CORE_PIECE: return GetPieceSprite(id, PartType::COREPOWER);
        default: return {};
    }
}

Sprite GameManager::GetPieceSprite(int id, PartType type) const {
    if (type == PartType::NONE) return {};
    const MachinePart* owned = Profile().GetMachinePartById(id, type);
    // Shows the part at the rank the player owns, or at rank 1 if it is not owned, with the level
    // fixed at 1. Main part 3 owned at rank 2 gives "main_3_2_1".
    return GetUIDeviceSprite(id, owned ? owned->rank : 1, 1, type);
}

// Random picks

int GameManager::GetRandomMainShipID() const {
    // The weights add up to 100, so they read as percentages for ids 1 to 5. A draw of 57 passes
    // 30 (27 left) and 25 (2 left), then falls within 20: id 3.
    return DrawID({30, 25, 20, 15, 10});
}

int GameManager::GetRandomSubShipID() const {
    return DrawID({30, 25, 25, 20});
}

int GameManager::GetRandomCorePowerID() const {
    return DrawID({35, 35, 30});
}

int GameManager::GetRandomPieceIDByPart(Item piece) const {
    switch (piece) {
        case Item::MAIN_PIECE: return GetRandomMainShipID();
        case Item::SUB_PIECE: return GetRandomSubShipID();
        case Item::CORE_PIECE: return GetRandomCorePowerID();
        // An item that is not a piece gets id 1 without a draw.
        default: return 1;
    }
}

Item GameManager::GetRandomDevicePieceItem() const {
    return ChanceTable<Item>{{Item::MAIN_PIECE, 30}, {Item::SUB_PIECE, 35}, {Item::CORE_PIECE, 35}}.GetRandomItem();
}

// The catalogue, the profile and the game service

const std::string& GameManager::GetGameTextByID(int id) const {
    return m_GameData->GetGameTextByID(id);
}

int GameManager::GetUpgradePrice(int id, int level, PartType type) const {
    const int price = m_GameData->GetShopPrice(id, level, type);
    // Whole-number division rounds the discount down: 15 percent off 250 takes 37, leaving 213. A
    // negative discount counts as none.
    return price - price * std::max(Profile().GetUpgradeDiscountPer(), 0) / 100;
}

EnemyType GameManager::GetEnemyType(int id) const {
    return m_GameData->GetEnemyType(id);
}

bool GameManager::IsHasBoss() const {
    const PlayMode mode = GetCurrentPlayMode();
    // The endless modes and PvP count as having a boss whatever the map says; other modes ask the
    // map, and without one the answer is no.
    return mode == PlayMode::PM_ENDLESS || mode == PlayMode::PM_ENDLESS_EDITOR || mode == PlayMode::PM_PVP ||
           (m_MapGroup && m_MapGroup->IsHasBoss);
}

int GameManager::GetFreeSpin() const {
    return Profile().GetFreeSpin();
}

void GameManager::SubmitScores(int score) {
    if (m_GameServiceManager) m_GameServiceManager->SubmitScore(score);
}

void GameManager::ShowLeaderboard() {
    if (m_GameServiceManager) m_GameServiceManager->ShowLeaderboard();
}

// The camera and the ship

bool GameManager::CheckInsideCamera(ObjectArg object) const {
    if (!m_CameraController || !object.Object()) return false;
    const CameraController& camera = *m_CameraController;
    const Vec3 position = object.Object()->Position();
    // Tests the object's position, not its extent, and leaves out z. A position exactly on a
    // border counts as outside.
    return position.x > camera.m_LeftBorder->Position().x && position.x < camera.m_RightBorder->Position().x &&
           position.y > camera.m_BottomBorder->Position().y && position.y < camera.m_TopBorder->Position().y;
}

Ref<SceneObject> GameManager::GetTopBorder() const {
    return m_CameraController ? m_CameraController->m_TopBorder : nullptr;
}

void GameManager::ShakeCamera(float force) {
    if (m_CameraController) m_CameraController->Shake(force);
}

void GameManager::CloudOut() {
    if (m_EnviromentController) m_EnviromentController->ChangeMap();
}

// Null when there is no player as well as when the player has no ship, so callers must test the
// result.
Ref<Fighter> GameManager::GetFighter() const {
    return m_Player ? m_Player->m_Fighter : nullptr;
}

void GameManager::ActiveSkill() {
    if (m_Player) m_Player->ActiveSkill();
}

bool GameManager::ActiveSuperShield() {
    const Ref<Fighter> ship = GetFighter();
    // False without a ship; otherwise the ship's own answer is passed on.
    return ship && ship->ActiveBlueShield(kSuperShieldSeconds);
}

void GameManager::ActiveSuperBoom() {
    if (const Ref<Fighter> ship = GetFighter()) ship->ActiveSuperBoom();
}

void GameManager::ChangeControlMode(ControlMode mode) {
    if (const Ref<Fighter> ship = GetFighter()) ship->SetControlMode(mode);
}

void GameManager::DefeatBoss() {
    // Acts on the player's ship and not on the boss.
    if (const Ref<Fighter> ship = GetFighter()) ship->IsHoldingFire = true;
}

float GameManager::GetMagnetPowerSpeed() const {
    return IsUsingPreBooster(PreBoosterType::MAGNET) ? kMagnetBoosterSpeed : m_MagnetPowerSpeed;
}

}  // namespace q7
