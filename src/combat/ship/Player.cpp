/*
 * Builds the player's ship from the profile and turns pointer input into steering. Init gathers a
 * loadout, hands it to the Fighter and runs the ship's own init steps in a fixed order: record,
 * loadout, parts, power, then health and pre-boosters. OnInput runs every frame and keeps a press
 * in mind until the game is out of its pause. The other calls go straight to m_Fighter, which must
 * be set by then.
 */
#include "combat/ship/Player.h"

#include "battle/hud/PanelIngame.h"
#include "combat/ship/Fighter.h"
#include "core/flow/GameManager.h"
#include "core/ui/GUIManager.h"
#include "data/catalogue/GameData.h"
#include "data/profile/PlayerProfile.h"
#include "engine/platform/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

namespace q7 {
namespace {

Loadout CopyLoadout(const std::array<int, 3>& ids, TRIAL_TYPE trial) {
    // The order has to match the slots of the loadout: main ship, sub ship, core power.
    constexpr std::array kTrials{TRIAL_TYPE::MAIN_SHIP, TRIAL_TYPE::SUB_SHIP, TRIAL_TYPE::CORE_POWER};
    const PlayerProfile& profile = Profile();
    Loadout loadout;
    loadout.m_MachineParts = {profile.GetMainShips(), profile.GetSubShips(), profile.GetCorePowers()};
    loadout.m_UsingPartIDs = ids;
    loadout.m_Cards = profile.m_Cards;
    loadout.m_Skills.assign(profile.m_Skills.begin(), profile.m_Skills.end());
    for (size_t slot = 0; slot < ids.size(); ++slot) {
        const auto type = static_cast<PartType>(slot);
        // Outside a trial the levels come from the profile, raised to 1 at least. A trial leaves
        // them as a new Loadout has them.
        if (trial == TRIAL_TYPE::NONE) {
            loadout.m_CurrentPartLevels[slot] = std::max(1, profile.GetPartLevelByID(ids[slot], type));
        } else if (trial == kTrials[slot]) {
            // The player's own copy has to go first. Searches take the first entry with a matching
            // ID and would find it before the fresh one at the end.
            std::erase_if(loadout.m_MachineParts[slot], [&](const MachinePart& part) { return part.id == ids[slot]; });
            loadout.m_MachineParts[slot].push_back(GameData::GetFreshMachinePart(ids[slot], type));
        }
    }
    return loadout;
}

}  // namespace

void Player::Describe(Fields& fields) {
    fields("m_Fighter", m_Fighter);
}

void Player::OnCreate() {
    GameManager::Instance()->m_Player = this;
}

void Player::OnFirstFrame() {
    GameManager::Instance()->StartGame();
}

void Player::Init(int mainID, int corePowerID, int subID, TRIAL_TYPE trialType) {
    const CharacterInfo* record = Catalogue().GetFighterInfo(mainID);
    // The weapon list is read with front() below, which needs at least one entry. On failure the
    // ship stays unbuilt.
    if (!record || record->weapons.empty()) {
        Log::Error("There is no armed main ship {}", mainID);
        return;
    }
    Fighter& ship = *m_Fighter;
    ship.RegisterInScene();
    ship.InitCharacterInfo(*record);
    // The IDs go in slot order, with the sub ship second, unlike the parameters of this method.
    // Another order would look parts up in the wrong list.
    ship.InitData(CopyLoadout({mainID, subID, corePowerID}, trialType), Profile().GetSelectedControlMode());
    ship.InitWeaponPart({Catalogue().GetPartInfo(record->weapons.front(), PartType::MAIN)},
                        ship.GetCurrentPartLevel(PartType::MAIN));

    // Both init methods have the same signature, so one helper serves them through a member
    // pointer. Level and rank come from the ship, the two values from the profile.
    const auto initPart = [&ship](auto init, int id, PartType type) {
        (ship.*init)(id, ship.GetCurrentPartLevel(type), ship.GetPartRankByID(id, type),
                     Profile().GetPartValue1(id, type), Profile().GetPartValue2(id, type));
    };
    initPart(&Fighter::InitShieldPart, corePowerID, PartType::COREPOWER);
    initPart(&Fighter::InitSubPart, subID, PartType::SUB);
    ship.InitFighterPower();
    ship.InitWeaponBulletInfo();

    // Health is filled only now, because InitFighterPower works out the maximum from the core
    // power, its rank and the cards.
    ship.SetHp(ship.GetMaxHp());
    ship.FollowCamera(true);
    ship.ReExecuteAllBuff();
    ship.ApplyPreBoosters();
    GUIManager::Instance()->GetPanelIngame()->ChangeBoosterMode(PanelIngame::kNormalBar);
    // The range is 1 without magnet cards, and cards worth 0.5 in total make it 1.5.
    ship.InitMagnetRange(1 + ship.GetTotalValueByCardID(Fighter::kMagnetCard));
}

void Player::OnInput() {
    const Ref<GameManager> game = GameManager::Instance();
    if (game->IsWon || game->IsLoss) return;
    // A finger that came down in the moment's pause before a game starts has steered nothing yet.
    if (Input::PointerPressed()) {
        const Ref<SceneObject> pressed = Pointer::Selected();
        // A press on a button belongs to the button and must not start steering.
        m_IsPressWaiting = !game->IsPreLose && !(pressed && pressed->GetComponent<Button>());
    }
    if (!Input::PointerHeld()) m_IsPressWaiting = false;
    if (game->IsPause) return;
    // The flag is read and cleared in one step, so one press takes control once.
    if (std::exchange(m_IsPressWaiting, false)) m_Fighter->SetActiveControll(true);
    // The finger may also have been lifted behind a pause.
    const bool isAdrift = m_Fighter->IsInControl() && !Input::PointerHeld();
    if (Input::PointerReleased() || isAdrift) m_Fighter->SetActiveControll(false);
}

void Player::Explode() {
    m_Fighter->Disappear();
}

void Player::Revive() {
    m_Fighter->Revive();
}

void Player::ActiveSkill() {
    m_Fighter->ActiveCorePower(true, true);
}

int Player::GetMaxSuperTime() const {
    return m_Fighter->GetBaseSuperTime();
}

float Player::GetCurrentSuperTime() const {
    return m_Fighter->GetSuperTime();
}

}  // namespace q7
