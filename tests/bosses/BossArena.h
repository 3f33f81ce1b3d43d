/// A campaign level with its spawners taken out and a ship that cannot die, for one boss at a time.
#pragma once

#include "battle/spawners/EnemyOrder.h"
#include "battle/spawners/Spawner.h"
#include "bosses/Boss.h"
#include "combat/ship/Fighter.h"
#include "combat/weapons/MainPart.h"
#include "core/entities/CharacterStates.h"
#include "core/flow/GameManager.h"
#include "engine/scene/Scenes.h"
#include "support/GameTest.h"

namespace q7 {

class BossArena : public GameTest {
protected:
    static constexpr int kShipHp = 10'000'000;

    void Enter(std::string_view loadout = "1 1 1 1") {
        Boot();
        Play(fmt::format("loadout {}\nlevel 1", loadout));
        for (const Ref<Spawner>& spawner : Scenes::FindComponents<Spawner>(true)) Destroy(spawner);
        Wait(1);
        for (const Ref<Enemy>& enemy : Scenes::FindComponents<Enemy>()) enemy->Execute();
        // Every frame, because pick-ups rebuild the ship.
        playtest->afterFrame = [this] {
            Ship().m_MaxHp = kShipHp;
            wasShipHurt = std::exchange(Ship().m_HP, kShipHp) < kShipHp;
            if (!m_IsUnarmed) return;
            for (const Ref<Character>& craft : Scenes::FindComponents<Character>()) {
                if (craft->m_IngameType != IngameType::ENEMY) craft->IsHoldingFire = true;
            }
        };
    }

    /// For tests that deal every hit themselves.
    void EnterUnarmed() {
        m_IsUnarmed = true;
        Enter();
    }

    void Spawn(std::string_view name, int record, int level = 1) {
        const Vec3 above = GameManager::CameraPosition() + kUp * 14.0f;
        boss = SpawnEnemy({.pool = name, .id = record, .level = level, .position = above}).As<Boss>();
        ASSERT_TRUE(boss);
        boss->Battlecry();
        boss->IsInSideCamera = true;
    }

    void Arrive(std::string_view name, int record) {
        Spawn(name, record);
        ASSERT_TRUE(WaitUntil([this] { return !IsIn<CharacterAppearState>(); }));
    }

    template <class State>
    bool IsIn() const {
        return boss->m_StateMachine.isInState(State::Instance());
    }

    MainPart& Gun(std::string_view name) const { return *boss->Self().Find(name)->GetComponent<MainPart>(); }

    void Kill(std::initializer_list<std::string_view> guns) const {
        for (const std::string_view name : guns) {
            ASSERT_TRUE(Gun(name).IsStandalone) << name << " is no target";
            Gun(name).Damaged(Gun(name).m_HP);
        }
    }

    /// The guns that can be shot now, with their shares of the boss's HP: "Nose:30 Mortar1:10".
    std::string Targets() const {
        std::string text;
        for (const Ref<MainPart>& gun : boss->m_MainParts) {
            if (!gun->IsStandalone || gun->IsDestroyed()) continue;
            text += fmt::format("{}{}:{}", text.empty() ? "" : " ", gun->Self().Name(),
                                RoundToInt(100.0f * gun->m_MaxHp / boss->m_MaxHp));
        }
        return text;
    }

    /// The time until a gun next starts a shot.
    float SecondsToShot(std::string_view name, float limit = 30) {
        const float start = Time::Now();
        WaitUntil([&] { return Gun(name).IsFinishedShoot; }, limit);
        WaitUntil([&] { return !Gun(name).IsFinishedShoot; }, limit);
        return Time::Now() - start;
    }

    static Fighter& Ship() { return *GameManager::Instance()->GetFighter(); }
    static void PutShipUnder(float x) {
        Ship().SetPosition({std::clamp(x, -5.0f, 5.0f), GameManager::CameraPosition().y - 6, 0});
    }

    Ref<Boss> boss;
    /// In the last frame.
    bool wasShipHurt = false;

private:
    bool m_IsUnarmed = false;
};

}  // namespace q7
