/*
 * Dresses the ship: skeleton, skin, rig layer, wings and tail follow the main ship in use.
 * UpdateImage, UpdateWings and UpdateTail read the ID from the loadout, so a ship change must
 * store it before calling them. The rings around the sub ships run on their own timer, which
 * ActiveChangeSubShipEffect starts and RunSubShipRings counts down.
 */
#include "combat/ship/Fighter.h"
#include "combat/ship/ShipGear.h"
#include "combat/weapons/WeaponMainPlayer.h"
#include "core/assets/SpriteManager.h"
#include "data/profile/PlayerProfile.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"

namespace q7 {
namespace {

/// A ship's rig has one layer for each ten levels.
constexpr int kRigLayers = 6;
constexpr int kShipWithRaisedRig = 2;
constexpr float kRingTime = 2;

}  // namespace

std::string Fighter::GetSkinName() const {
    const MachinePart* owned = Profile().GetMachinePartById(GetCurrentUsingID(PartType::MAIN), PartType::MAIN);
    // A main ship that the profile doesn't hold wears skin "a".
    return owned ? owned->GetSkinNameByRank() : "a";
}

void Fighter::UpdateImage() {
    const int id = GetCurrentUsingID(PartType::MAIN);
    m_Image->SetSkeleton("Ship_" + std::to_string(id), SkeletonKind::SKELETON_ANIMATOR);
    m_Image->SetSkeletonPosition({0, id == kShipWithRaisedRig ? 0.5f : 0, 0});
    m_Image->SetSkeletonSkin(GetSkinName());
    // Levels 1 to 10 give tier 0 and 11 to 20 tier 1, so level 25 shows layer 2. The six layers
    // cover levels 1 to 60.
    const int tier = (m_WeaponMainPlayer->Level() - 1) / 10;
    for (int layer = 0; layer < kRigLayers; ++layer) m_Image->SetAnimatorLayer(layer, layer == tier ? 1 : 0);

    const Ref<SceneObject> rig = m_Image->GetImageObj();
    const Ref<SceneObject> charge = rig ? rig->Child(0) : nullptr;
    // The effects belong to the rig in use and are looked up again with each new picture. A rig
    // without them leaves null, which the play and stop methods accept.
    m_AbilityPowerEffects = charge ? charge->GetComponent<AbilityPowerStartEffect>() : nullptr;
}

void Fighter::UpdateWings() {
    // Without this, each ship change would leave another pair of wings on the ship.
    Destroy(m_Wings);
    const std::string name = "Wing_" + std::to_string(GetCurrentUsingID(PartType::MAIN));
    m_Wings = SpriteManager::Instance()->GetWingPrefabByName(name).Instantiate(this);
    if (!m_Wings) return;
    m_Wings->GetComponent<WingController>()->SetSkin(GetSkinName());
    // New wings show at once if the ship is changed while super time is running.
    ShowWings(m_SuperTime > 0);
}

void Fighter::ShowWings(bool show) {
    if (m_Wings) m_Wings->SetActive(show);
}

void Fighter::UpdateTail() {
    const auto shown = static_cast<size_t>(GetIndexOfPart(GetCurrentUsingID(PartType::MAIN), PartType::MAIN));
    // The tail goes by the ship's place in the loadout list, not by its ID.
    for (size_t i = 0; i < m_TailParticles.size(); ++i) m_TailParticles[i]->SetActive(i == shown);
}

void Fighter::PlaySkillChargeEffect() {
    if (m_AbilityPowerEffects) m_AbilityPowerEffects->PlayEffects();
}

void Fighter::StopSkillChargeEffect() {
    if (m_AbilityPowerEffects) m_AbilityPowerEffects->StopEffects();
}

void Fighter::ActivePowerUpEffect() {
    m_PowerUpEffect->Play();
}

void Fighter::ActiveSuperUpEffect() {
    m_SuperUpEffect->Play();
}

void Fighter::ActiveChangeSubShipEffect() {
    m_ActiveChangeSubShipEffectTime = kRingTime;
    for (const Ref<Animator>& ring : m_CircleTargets) {
        ring->SetActive(true);
        ring->SetTrigger("Appear");
    }
}

void Fighter::RunSubShipRings() {
    if (m_ActiveChangeSubShipEffectTime <= 0) return;
    m_ActiveChangeSubShipEffectTime -= Time::Delta();
    for (size_t i = 0; i < m_CircleTargets.size(); ++i) {
        // The rings follow their ships while the timer runs. With fewer sub ships than rings, the
        // spare rings stay where they are.
        if (i < SubFighters().size()) m_CircleTargets[i]->SetPosition(SubFighters()[i]->Position());
        // This fires once, since the next frame stops at the early return.
        if (m_ActiveChangeSubShipEffectTime <= 0) m_CircleTargets[i]->SetTrigger("Disappear");
    }
}

}  // namespace q7
