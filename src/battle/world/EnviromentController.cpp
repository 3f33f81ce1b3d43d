/*
 * Builds the backdrop for a world, tints it and its clouds by level, and scrolls it while the game
 * is not paused. The first frame picks the world from the play mode: campaign and trial work it
 * out from the level, the endless editor builds nothing here, and other modes get world 1. Later
 * changes come through SetupWorldMap, which replaces the backdrop held in m_BackgroundController.
 */
#include "battle/world/EnviromentController.h"

#include "battle/world/BackgroundController.h"
#include "core/assets/SpriteManager.h"
#include "core/flow/GameManager.h"
#include "data/profile/PlayerProfile.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace q7 {

namespace {

constexpr int kLevelsPerWorld = 5;
constexpr int kWhiteCloudLevel = 3;

/// Only world 2 changes its tint from level to level.
int ColorIndexOf(int level) {
    switch (level) {
        case 7: return 1;
        case 8:
        case 9: return 2;
        case 10: return 3;
        default: return 0;
    }
}

bool IsLevelPlayed() {
    const PlayMode mode = Profile().GetCurrentPlayMode();
    return mode == PlayMode::PM_CAMPAIGN || mode == PlayMode::PM_TRIAL;
}

/// The world may be built before the game has started, while the controller still holds the previous game's level.
int CurrentLevel() {
    return IsLevelPlayed() ? Profile().GetSelectedLevel() : GameManager::Instance()->m_CurrentLevel;
}

}  // namespace

void EnviromentController::Describe(Fields& fields) {
    fields("m_CloudParticleSystem", m_CloudParticleSystem);
    fields("m_ChangingCloud", m_ChangingCloud);
}

void EnviromentController::OnCreate() {
    GameManager::Instance()->m_EnviromentController = this;
}

void EnviromentController::OnFirstFrame() {
    if (IsLevelPlayed()) {
        // Levels 1 to 5 give world 1 and level 6 gives world 2; without the subtraction level 5
        // would already fall into world 2.
        SetupWorldMap((CurrentLevel() - 1) / kLevelsPerWorld + 1);
    } else if (Profile().GetCurrentPlayMode() != PlayMode::PM_ENDLESS_EDITOR) {
        SetupEndlessMap();
    }
}

void EnviromentController::OnFrame() {
    if (GameManager::Instance()->IsPause || !m_IsActiveEnviroment || !m_BackgroundController) return;
    m_BackgroundController->OnBackgroundMoving(m_BackgroundSpeed);
}

void EnviromentController::SetupWorldMap(int world) {
    // BuildWorld overwrites the reference without destroying what it held, so the old backdrop
    // must go first.
    Destroy(m_BackgroundController);
    m_IsActiveEnviroment = true;
    BuildWorld(world);
    m_CloudParticleSystem->SetActive(true);
    if (!m_BackgroundController) return;

    const int level = CurrentLevel();
    m_BackgroundController->InitColor(ColorIndexOf(level));
    // Level 3 gets white clouds, though its backdrop takes colour 0.
    m_CloudParticleSystem->color =
        level == kWhiteCloudLevel ? kWhite : m_BackgroundController->GetCloudColor(ColorIndexOf(level));
}

void EnviromentController::SetupEndlessMap() {
    BuildWorld(1);
}

void EnviromentController::BuildWorld(int world) {
    const Template map = SpriteManager::Instance()->GetMapPrefab(world);
    m_BackgroundController = map.Instantiate<BackgroundController>(this);
    if (!m_BackgroundController) {
        Log::Error("World {} has no backdrop", world);
        return;
    }
    // Reached only with a backdrop, so after a failure the clouds keep their former sprite.
    m_CloudParticleSystem->sprite = SpriteManager::Instance()->GetCloudTexture(world);
}

void EnviromentController::ChangeMap() {
    m_ChangingCloud->Play();
}

}  // namespace q7
