/*
 * Gives the main ships of the preview their volleys, built on the loading and aiming of UIShip.
 * The level of the player's main part chooses the beam's texture and the colour of the slashes,
 * and is read afresh each time one is set up.
 */
#include "battle/showcase/UIMainShips.h"

#include "combat/beams/LaserController.h"
#include "core/framework/Yielders.h"
#include "data/profile/PlayerProfile.h"
#include "engine/scene/Fields.h"

namespace q7 {

namespace {

constexpr float kArchSpacing = 0.25f;
constexpr float kArchHeight = 0.5f;
constexpr float kBeamWidth = 2;

int ShipLevel() {
    return Profile().GetCurrentPartLevel(PartType::MAIN);
}

}  // namespace

void UIMainShip1::Shoot() {
    constexpr float kLast = m_BulletAmount - 1;
    for (int i = 0; i < m_BulletAmount; ++i) {
        // Runs from 0 to 1 across the volley. Three bullets start at x offsets of -0.25, 0 and
        // 0.25 and heights of 0, 0.5 and 0.
        const float along = static_cast<float>(i) / kLast;
        FireUp(Position() +
               Vec3((along - 0.5f) * kLast * kArchSpacing, kArchHeight * std::sin(along * 180 * kDegToRad), 0));
    }
}

void UIMainShip3::Describe(Fields& fields) {
    UIShip::Describe(fields);
    fields("m_LaserController", m_LaserController);
    fields("m_LaserTextures", m_LaserTextures);
}

void UIMainShip3::OnEnable() {
    UIShip::OnEnable();
    Start(LightBeam());
}

Routine UIMainShip3::LightBeam() {
    const int last = static_cast<int>(m_LaserTextures.size()) - 1;
    m_LaserController->SetSize(kBeamWidth);
    m_LaserController->m_LaserStart->Setup();
    // Level 25 picks index 2, and levels past the list keep its last texture. The list must hold
    // at least one, or at() throws.
    m_LaserController->m_LaserAnim->SetTexture(m_LaserTextures.at(std::min(ShipLevel() / 10, last)));
    co_await WaitFrame();
    m_LaserController->SetSortLayerName("UI");
    m_LaserController->SetSortOrder(Self().SortingOrder());
}

void UIMainShip4::Shoot() {
    // The fan is 45 degrees wide for three bullets: one goes straight up and the others 22.5
    // degrees to either side.
    for (int i = 0; i < m_BulletAmount; ++i) {
        if (const auto bullet = Load(Position()))
            bullet->FireMainShip4(Position() + FanDirection(i, 15 * m_BulletAmount));
    }
}

Routine UIMainShip5::Stream() {
    for (int i = 0; i < m_BulletAmount; ++i) {
        const Ref<UIBullet> slash = FireUp(Position(), false, UIBullet::kSlashPool);
        // No slash means that firing has been stopped or the pool gave nothing, so the rest of the
        // stream is dropped.
        if (!slash) co_return;
        // Levels 1 to 10 give 1, and 11 to 20 give 2.
        slash->SetBullet12Color((ShipLevel() - 1) / 10 + 1);
        co_await Yielders::Get(0.05f);
    }
}

}  // namespace q7
