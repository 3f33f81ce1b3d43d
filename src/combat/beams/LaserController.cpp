/*
 * Draws a beam as a textured line with a charge effect at its root and a glow where it lands,
 * dressed to suit the ship's milestone. SetupLaserImage dresses it, PlayLaser starts a growth that
 * LaserController::OnFrame carries on, and StopLaser cuts it off. The controller changes the width
 * through SetSize, which also decides which impact shows. m_CurrentLaserHitPoint remembers that
 * choice for SetPosition, SetActiveHitPoint and SetupLaserImage.
 */
#include "combat/beams/LaserController.h"

#include <algorithm>

#include "combat/effects/Effect.h"
#include "combat/ship/Fighter.h"
#include "core/assets/SpriteManager.h"
#include "core/flow/GameManager.h"
#include "data/catalogue/GameData.h"
#include "data/profile/PlayerProfile.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace q7 {
namespace {

/// Repeats of the texture a second.
constexpr float kFlowSpeed = 8;
/// The beam textures run from "laser_0" to this one.
constexpr int kLastTexture = 5;

// The milestone comes from the player's profile, while LaserAnim::SetupTextures asks the ship in
// play and changes nothing without one.
Color BeamColor() {
    return GameData::GetBulletColor(Profile().GetCurrentPartMilestone(PartType::MAIN));
}

}  // namespace

void LaserAnim::Describe(Fields& fields) {
    fields("m_LineRenderer", m_LineRenderer);
}

void LaserAnim::OnFrame() {
    // fmod keeps the sign of the falling offset, so from 0 it stays between -1 and 0 instead of
    // growing without end: -0.95 less 0.1 becomes -0.05.
    m_LineRenderer->textureOffset = std::fmod(m_LineRenderer->textureOffset - kFlowSpeed * Time::Delta(), 1.0f);
}

void LaserAnim::SetupTextures() {
    const Ref<Fighter> ship = GameManager::Instance()->GetFighter();
    if (!ship) return;
    // The last texture serves every milestone beyond it.
    const int texture = std::min(ship->GetCurrentPartMilestone(PartType::MAIN), kLastTexture);
    SetTexture(SpriteManager::Instance()->GetLaserTextureByName("laser_" + std::to_string(texture)));
}

void LaserAnim::SetTexture(Sprite texture) {
    // An empty sprite leaves the beam with the texture it had.
    if (texture) m_LineRenderer->sprite = std::move(texture);
}

void LaserAnim::OnPanting() {
    // This writes the line's width directly, past LaserController::SetSize, so m_CurrentSize and
    // the choice of impact stay as they were.
    m_LineRenderer->SetWidth(kPulse.Now());
}

void LaserStart::Describe(Fields& fields) {
    fields("m_AllParticles", m_AllParticles);
    fields("m_MainParticle", m_MainParticle);
    fields("m_Ring", m_Ring);
    fields("m_Particles", m_Particles);
    fields("m_OffShoot", m_OffShoot);
}

void LaserStart::Setup() {
    const Color color = BeamColor();
    TintOverLife(m_Ring, color, 0, 1);
    TintOverLife(m_Particles, color, 0, 1);
    TintOverLife(m_OffShoot, color, 0.35f, 1);
    TintOverLife(m_MainParticle, color, 0.1f, 0.25f);
}

void LaserStart::PlayStartEffect() {
    if (m_AllParticles) m_AllParticles->Play();
}

void LaserStart::StopStartEffect() {
    if (m_AllParticles) m_AllParticles->Stop();
}

void LaserImpact::Describe(Fields& fields) {
    fields("m_GlowParticle", m_GlowParticle);
}

void LaserImpact::Setup() {
    if (m_GlowParticle) m_GlowParticle->color = BeamColor();
}

void LaserController::Describe(Fields& fields) {
    fields("m_LaserAnim", m_LaserAnim);
    fields("m_LaserStart", m_LaserStart);
    fields("m_StartPoint", m_StartPoint);
    fields("m_EndPoint", m_EndPoint);
    fields("m_LineRenderer", m_LineRenderer);
    fields("m_LaserHitPoints", m_LaserHitPoints);
    fields("IsUpdatingPoint", IsUpdatingPoint);
    fields("m_MinSize", m_MinSize);
    fields("m_MaxSize", m_MaxSize);
    fields("m_AppearDuration", m_AppearDuration);
}

void LaserController::OnCreate() {
    SetSortLayerName("Bullet");
}

void LaserController::OnFrame() {
    if (IsUpdatingPoint) {
        SetPosition(m_StartPoint->LocalPosition(), m_EndPoint->LocalPosition(), m_EndPoint->LocalPosition());
    }
    if (!IsAppearingLaser) return;
    // With the default 0.5 seconds a unit, growing from 0 to 1.7 takes 0.85 seconds. The clamp
    // makes the width land exactly on the maximum, which ends the growth, and SetSize below still
    // applies that last width.
    m_CurrentSize = std::min(m_CurrentSize + Time::Delta() / m_AppearDuration, m_MaxSize);
    IsAppearingLaser = m_CurrentSize < m_MaxSize;
    SetSize(m_CurrentSize);
}

void LaserController::SetupLaserImage() {
    if (m_LaserStart) m_LaserStart->Setup();
    if (m_LaserAnim) m_LaserAnim->SetupTextures();
    // Only the impact in use; the others keep what they had. A beam never shown yet has not picked one: the first.
    if (!m_CurrentLaserHitPoint && !m_LaserHitPoints.empty()) m_CurrentLaserHitPoint = m_LaserHitPoints.front();
    if (!m_CurrentLaserHitPoint) return;
    if (const Ref<LaserImpact> impact = m_CurrentLaserHitPoint->GetComponent<LaserImpact>()) impact->Setup();
    m_CurrentLaserHitPoint->color = Lerp(kWhite, BeamColor(), Random::Value());
}

void LaserController::SetPosition(Vec3 start, Vec3 end, Vec3 impact) {
    LineRenderer& line = *m_LineRenderer;
    line.SetPoint(0, start);
    line.SetPoint(1, end);
    if (m_CurrentLaserHitPoint) {
        m_CurrentLaserHitPoint->SetPosition(line.worldSpace ? impact : line.Self().LocalToWorld(impact));
    }
}

void LaserController::SetSize(float width) {
    m_LineRenderer->SetWidth(width);
    // A width of 0.8 takes impact 0 and one of 1.7 takes impact 2. If the list is too short for
    // the choice, the line still changes width but the impacts stay as they are.
    const size_t wanted = width > 1 ? 2 : 0;
    if (wanted >= m_LaserHitPoints.size()) return;
    // A beam of no width strikes nothing.
    for (size_t i = 0; i < m_LaserHitPoints.size(); ++i) m_LaserHitPoints[i]->SetActive(i == wanted && width > 0);
    if (!m_CurrentLaserHitPoint) return;
    // SetPosition moves the current impact alone, so the chosen one has to take over its place
    // before it becomes current.
    m_LaserHitPoints[wanted]->SetPosition(m_CurrentLaserHitPoint->Position());
    m_CurrentLaserHitPoint = m_LaserHitPoints[wanted];
}

void LaserController::PlayLaser() {
    m_CurrentSize = m_MinSize;
    SetSize(m_MinSize);
    IsAppearingLaser = true;
}

void LaserController::StopLaser() {
    // Without this the next OnFrame would put the width straight back to m_MaxSize.
    IsAppearingLaser = false;
    IsDisappearingLaser = true;
    m_CurrentSize = m_MaxSize;
    SetSize(0);
}

void LaserController::PlayPreCharge() {
    if (m_LaserStart) m_LaserStart->PlayStartEffect();
}

void LaserController::StopPreCharge() {
    if (m_LaserStart) m_LaserStart->StopStartEffect();
}

// Holds until the next SetSize, which shows or hides the impacts by width again.
void LaserController::SetActiveHitPoint(bool active) {
    if (m_CurrentLaserHitPoint) m_CurrentLaserHitPoint->SetActive(active);
}

void LaserController::SetSortLayerName(std::string_view name) {
    m_LineRenderer->Self().SetSortingLayer(name);
    // Changing the layer also puts the order back to -1 and the current impact back to the first,
    // so a caller that wants another order sets it afterwards.
    SetSortOrder(-1);
    m_CurrentLaserHitPoint = m_LaserHitPoints.empty() ? nullptr : m_LaserHitPoints.front();
}

void LaserController::SetSortOrder(int order) {
    m_LineRenderer->Self().SetSortingOrder(order);
}

}  // namespace q7
