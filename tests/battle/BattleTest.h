/*
 * Gives battle tests their ways into the game and short cuts to its state. Each opening step
 * builds on the one before: OpenMenu boots, Begin starts a game from the menu, and BeginEmptyLevel
 * clears the level it has begun. The lookups go through the game's singletons, so a test calls
 * them after one of these.
 */
#pragma once

#include <optional>
#include <string>

#include "battle/spawners/MapGroup.h"
#include "combat/bullets/Bullet.h"
#include "combat/ship/Fighter.h"
#include "core/entities/IngameEntityManager.h"
#include "core/flow/GameManager.h"
#include "core/ui/GUIManager.h"
#include "data/profile/PlayerProfile.h"
#include "enemies/Enemy.h"
#include "engine/scene/Scenes.h"
#include "support/GameTest.h"

namespace q7 {

class BattleTest : public GameTest {
protected:
    void OpenMenu() {
        Boot();
        Play("menu");
    }

    // The argument is a line of the script that Play runs: "level 1" is followed by a wait of half
    // a second.
    void Begin(const std::string& game) {
        OpenMenu();
        Play(game + "\nwait 0.5");
    }

    /// Level 1 at full speed, without its spawners, and with a ship that holds its fire.
    void BeginEmptyLevel() {
        Begin("level 1");
        // Spawners go first and the ship's fire stops next, so that nothing new appears after the
        // bullets are cleared.
        for (const Ref<SceneObject>& spawner : Game().m_MapGroup->Self().Children()) Destroy(spawner);
        Game().GetFighter()->StopFire();
        for (const Ref<Bullet>& bullet : Scenes::FindComponents<Bullet>()) bullet->Destroy();
        Game().NormalUp();
        Step(2);
        // What it has fired already could still hit something.
        ASSERT_TRUE(WaitUntil([] { return IngameEntityManager::Instance()->Count(IngameType::BULLET) == 0; }, 10));
    }

    static GameManager& Game() { return *GameManager::Instance(); }

    template <class T>
    static Ref<T> Screen(UIID id) {
        return GUIManager::Instance()->GetUICanvasByID<T>(id);
    }

    // Empty when no popup is open, so a test can compare the result directly.
    static std::optional<UIID> TopPopup() {
        const Ref<UICanvas> top = GUIManager::Instance()->GetCurrentPopup();
        return top ? std::optional(top->ID()) : std::nullopt;
    }

    static std::vector<Ref<Enemy>> LiveEnemies() {
        std::vector<Ref<Enemy>> enemies = Scenes::FindComponents<Enemy>();
        // The search can still find enemies that have died.
        std::erase_if(enemies, [](const Ref<Enemy>& enemy) { return enemy->IsDead(); });
        return enemies;
    }
};

}  // namespace q7
