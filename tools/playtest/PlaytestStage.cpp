/// The commands that set the stage directly, and the report of the game's state.
#include <nlohmann/json.hpp>

#include "battle/items/ItemType.h"
#include "combat/ship/Fighter.h"
#include "core/entities/IngameEntityManager.h"
#include "core/flow/GameManager.h"
#include "core/framework/EventManager.h"
#include "core/ui/GUIManager.h"
#include "data/catalogue/GameData.h"
#include "data/catalogue/SkillInfo.h"
#include "data/profile/PlayerProfile.h"
#include "data/profile/ProfileManager.h"
#include "engine/scene/Scenes.h"
#include "playtest/Arguments.h"
#include "progression/screens/PanelMainQuest.h"

namespace q7 {
namespace {

// In the order of the three ids that `loadout` reads, as SetLoadout pairs the two arrays by index.
constexpr std::array kSlots{PartType::MAIN, PartType::SUB, PartType::COREPOWER};

void SkipTutorials() {
    SettingsStore& settings = Platform::Settings();
    for (const char* key : {"key_first_time", "IsShowTutButtonUpgrade", "IsShowTutButtonUpgradeSkill",
                            "IsShowTutorialUpgradeShip", "IsShowTutorialUpgradeSkill"}) {
        // Only a 0 is replaced, so any other value already stored stays as it is.
        if (settings.GetInt(key) == 0) settings.SetInt(key, 1);
    }
}

}  // namespace

std::string Playtest::State() {
    const Ref<GameManager> game = GameManager::Instance();
    // The ordered kind keeps keys as they were added, so every report lists them in the same
    // order.
    nlohmann::ordered_json state{{"scene", Scenes::ActiveName()}, {"screens", nlohmann::json::array()}};
    // Before the managers exist only the scene and an empty list of screens are given. Run asks
    // for the state on any failure, so this has to work that early.
    if (!game || !ProfileManager::Instance()) return state.dump();

    for (const Ref<UICanvas>& screen : Scenes::FindComponents<UICanvas>())
        state["screens"].push_back(EnumName(screen->ID()));
    const Ref<Fighter> ship = game->GetFighter();
    state["gold"] = Profile().GetGold();
    state["gems"] = Profile().GetGem();
    state["lives"] = Profile().GetCurrentLife();
    state["levelsPassed"] = Profile().GetLevelPass();
    state["stars"] = Profile().GetTotalStar();
    // A 0 can also mean that there is no ship.
    state["hp"] = ship ? ship->m_HP : 0;
    state["score"] = static_cast<int64_t>(game->GetCurrentScores());
    state["enemies"] = IngameEntityManager::Instance()->Count(IngameType::ENEMY);
    state["bullets"] = IngameEntityManager::Instance()->Count(IngameType::BULLET);
    state["won"] = game->IsWon;
    state["lost"] = game->IsLoss;
    return state.dump();
}

// Looks at the current popup only. Monkey and FindWayHome ask this before they touch anything, so
// that they back out of the question instead of agreeing to it.
bool Playtest::IsAskingToQuit() {
    const Ref<UICanvas> popup = GUIManager::Instance()->GetCurrentPopup();
    return popup && popup->ID() == UIID::QuitGame;
}

void Playtest::WaitForRest() {
    Require(
        [] {
            const std::string& scene = Scenes::ActiveName();
            // The scene's name is tested first, so the GameManager is not asked anything while one
            // of the two starting scenes is active.
            return scene != "Boot" && scene != "InitScene" && !Scenes::IsLoading() &&
                   !GameManager::Instance()->IsChangingScene();
        },
        "end of loading");
    // Gives the new scene two frames of its own before a command acts on it.
    Step(2);
}

void Playtest::GoToMenu() {
    SkipTutorials();
    WaitForRest();
    // The start screen is left by a tap in its middle, as a player would; from any other scene the
    // GameManager is asked directly.
    if (Scenes::ActiveName() == "StartMenu") {
        Wait(1);
        TapAt(kCanvasSize * 0.5f);
    } else {
        GameManager::Instance()->OnHome();
    }
    Require([] { return Scenes::ActiveName() == "MainMenu"; }, "main menu");
    WaitForRest();

    constexpr int kMaxPopups = 12;
    // Popups may open a moment after the menu does, and the loop below would end at once if it
    // looked too early.
    Wait(1.5f);
    for (int closed = 0; GUIManager::Instance()->GetCurrentPopup(); ++closed) {
        // Twelve popups may be closed; if one is still showing after that, the script fails
        // instead of pressing back forever.
        if (closed == kMaxPopups) throw std::runtime_error("a popup does not close");
        PressBack();
        Wait(1);
    }
    // The quest drawer is handled apart, after the loop, which follows only the current popup.
    const auto drawer = GUIManager::Instance()->GetUICanvasByID<PanelMainQuest>(UIID::MAIN_QUEST);
    if (drawer->IsOpen()) {
        drawer->OnCloseMainQuest();
        Wait(0.5f);
    }
}

// The common end of `level` and `mode`. The caller must have set the play mode and difficulty
// already, because the boss event flag is derived from the mode and the scene change starts here.
void Playtest::EnterPlayScene(const std::string& scene) {
    // Applied at every entry, so one `loadout` serves all later levels until another replaces it.
    if (m_Loadout) {
        Profile().SetMainPart((*m_Loadout)[0]);
        Profile().SetSubPart((*m_Loadout)[1]);
        Profile().SetShieldPart((*m_Loadout)[2]);
    }
    GameManager::Instance()->isPlayingBossEvent = Profile().GetCurrentPlayMode() == PlayMode::PM_BOSS_EVENT;
    GameManager::Instance()->ChangeScene(scene);
    WaitForRest();
}

void Playtest::StartLevel(Arguments& line) {
    SkipTutorials();
    WaitForRest();
    // Only the start screen needs the detour through the menu; from elsewhere the level is entered
    // directly.
    if (Scenes::ActiveName() == "StartMenu") GoToMenu();
    Profile().SetPlayMode(PlayMode::PM_CAMPAIGN);
    const int level = line.Whole();
    // The difficulty may be left out: "level 5" plays level 5 on NORMAL.
    const GameMode difficulty = line.Left() > 0 ? line.Choice<GameMode>() : GameMode::NORMAL;
    // As the map does: the result popup names the difficulty stored for the level.
    Profile().SetSelectedLevel(level);
    Profile().SetSelectedGameModeByLevel(level, difficulty);
    Profile().SetCurrentGameMode(difficulty);
    EnterPlayScene("Level_Scene");
}

void Playtest::StartMode(Arguments& line) {
    // Indexed by the number of the PlayMode, so the order must follow that enum. The checked at()
    // below throws for a mode beyond the six scenes.
    constexpr std::array kScenes{"Level_Scene",       "EndlessMode", "EndlessPvPMode",
                                 "EndlessModeEditor", "Level_1",     "BossEventMode"};
    // Read before anything is changed, so a misspelt mode fails with the game left where it was.
    const auto mode = line.Choice<PlayMode>("PM_");
    SkipTutorials();
    WaitForRest();
    if (Scenes::ActiveName() == "StartMenu") GoToMenu();
    Profile().SetPlayMode(mode);
    Profile().SetCurrentGameMode(GameMode::NORMAL);
    // A trial also needs a ship to try and a level, which the script does not name, so both are
    // fixed here.
    if (mode == PlayMode::PM_TRIAL) {
        constexpr int kFirstLockedShip = 3;
        Profile().SetTrial(kFirstLockedShip, TRIAL_TYPE::MAIN_SHIP);
        Profile().SetSelectedLevel(1);
    }
    EnterPlayScene(kScenes.at(static_cast<size_t>(mode)));
}

void Playtest::SetLoadout(Arguments& line) {
    // A braced list is evaluated from left to right, so the ids are read as main ship, sub-ship
    // and core power.
    const std::array ids{line.Whole(), line.Whole(), line.Whole()};
    const int level = line.Whole();
    for (size_t slot = 0; slot < ids.size(); ++slot) {
        if (!Profile().IsUnlockPart(ids[slot], kSlots[slot])) Profile().UnlockPart(ids[slot], kSlots[slot]);
        MachinePart* part = Profile().GetMachinePartById(ids[slot], kSlots[slot]);
        // Slots before the bad one have already been unlocked and levelled by now, but m_Loadout
        // still holds the previous selection.
        if (!part) throw std::runtime_error(fmt::format("there is no part {}", ids[slot]));
        // One level serves all three parts. Above kMaxLevel a part must be of rank 2 with the
        // higher cap; at or below it, rank 1 with the normal cap, even if it was ranked before.
        const bool ranked = level > MachinePart::kMaxLevel;
        part->level = level;
        part->rank = ranked ? 2 : 1;
        part->maxLevel = ranked ? MachinePart::kMaxRankedLevel : MachinePart::kMaxLevel;
    }
    // Only remembered here; EnterPlayScene selects the parts when the next level or mode starts.
    m_Loadout = ids;
}

void Playtest::Give(Arguments& line) {
    const std::string currency = line.Word();
    if (currency == "skill") return GiveSkill(line);
    if (currency != "gold" && currency != "gems") throw std::runtime_error("expected gold, gems or skill");
    currency == "gold" ? Profile().AddGold(line.Whole()) : Profile().AddDiamond(line.Whole());
    // Sent after the balance has changed, so that listeners who read it see the new amount.
    EventManager::TriggerEvent(currency == "gold" ? "UpdateGold" : "UpdateDiamond");
}

void Playtest::GiveSkill(Arguments& line) {
    const int id = line.Whole();
    const int level = line.Left() > 0 ? line.Whole() : 1;
    // Both checks come before the unlock, so a wrong id or level leaves the profile as it was.
    if (!Catalogue().GetSkillInfo(id)) throw std::runtime_error(fmt::format("there is no skill {}", id));
    if (level < 1 || level > SkillInfo::kMaxLevel)
        throw std::runtime_error(fmt::format("no skill has level {}", level));
    // Levels go up one at a time and never down: asking for level 2 leaves a skill of level 4 at
    // 4.
    Profile().UnlockSkill(id);
    while (Profile().GetSkillByID(id)->level < level) Profile().LevelUpSkill(id);
}

/// A booster appears where the ship is, as one from a wreck would, and is caught at once.
void Playtest::Drop(Arguments& line) {
    const std::string what = line.Word();
    if (what != "booster" && what != "super") throw std::runtime_error("expected booster or super");
    const Ref<GameManager> game = GameManager::Instance();
    // Without a GameManager there is no ship either, so both cases end in the same message.
    const Ref<Fighter> ship = game ? game->GetFighter() : nullptr;
    if (!ship) throw std::runtime_error("there is no ship");
    game->ForceDrop(ship->Position(), what == "super" ? ItemType::SUPER_BOOSTER : ItemType::POWER_BOOSTER);
}

void Playtest::Open(Arguments& line) {
    const Ref<UICanvas> screen = GUIManager::Instance()->GetUICanvasByID(line.Choice<UIID>());
    if (!screen) throw std::runtime_error("this scene has no such screen");
    // Sent before the screen is shown as a popup; the wait at the end then gives it half a second
    // before the next script line.
    screen->Self().SendMessage("Setup");
    GUIManager::Instance()->ShowUIPopup(screen, false);
    Wait(0.5f);
}

}  // namespace q7
