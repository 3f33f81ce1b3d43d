/*
 * Times the volleys of a preview ship and keeps the list of its bullets in flight. The derived
 * ships decide in Shoot what a volley looks like and draw their bullets through Load, which takes
 * one from the pool, sets it up and ties its destruction to the list. One flag stops the supply;
 * since Load tests it for each bullet, a volley spread over several frames is cut off as well.
 */
#include "battle/showcase/UIShip.h"

#include <numeric>

#include "battle/loadout/PopupMapDetails.h"
#include "core/framework/EventManager.h"
#include "core/framework/SimplePool.h"
#include "core/framework/Utilss.h"
#include "engine/scene/Fields.h"

namespace q7 {

namespace {

constexpr float kBulletSpeed = 10;
constexpr float kBulletAcceleration = 30;

}  // namespace

void UIShip::Describe(Fields& fields) {
    fields("m_FireRate", m_FireRate);
}

void UIShip::OnCreate() {
    EventManager::StartListening("StopFire", {this, [this] { IsStopFire = true; }});
    EventManager::StartListening("ResumeFire", {this, [this] { IsStopFire = false; }});
}

void UIShip::OnFrame() {
    m_CurrentTime += Time::Delta();
    if (m_CurrentTime < m_FireRate) return;
    // Subtracting keeps the overshoot: at a rate of 1 and a time of 1.02, 0.02 counts towards the
    // next volley. The timer also runs while firing is stopped.
    m_CurrentTime -= m_FireRate;
    Shoot();
}

void UIShip::ClearBullet() {
    IsStopFire = true;
    // The list is emptied before the loop, because Destroy calls back into an erase on m_Bullets,
    // which would otherwise change the vector being walked.
    for (const Ref<UIBullet>& bullet : std::exchange(m_Bullets, {})) {
        if (bullet) bullet->Destroy();
    }
}

Sprite UIShip::BulletSprite() const {
    return Popup().m_SelectedBulletSprite;
}

PopupMapDetails& UIShip::Popup() const {
    // Valid only for a ship placed below a PopupMapDetails, as the result is dereferenced
    // directly.
    return *Self().GetComponentInParents<PopupMapDetails>();
}

Ref<UIBullet> UIShip::Load(Vec3 position, bool trail, std::string_view pool) {
    const Ref<SceneObject> object = IsStopFire ? nullptr : SimplePool::Spawn(pool, position);
    if (!object) return nullptr;
    // Within the popup it is clipped to the preview, and covered by whatever opens above.
    object->SetParent(Popup().m_BulletStage, false);
    // Set again after the change of parent, so that the requested position holds under the stage
    // too.
    object->SetPosition(position);

    const Ref<UIBullet> bullet = object->GetComponent<UIBullet>();
    bullet->InitBullet(kBulletSpeed, kBulletSpeed, kBulletSpeed, kBulletAcceleration, BulletSprite(), trail);
    bullet->SetDestroyCallback({this, [this, bullet] { std::erase(m_Bullets, bullet); }});
    m_Bullets.push_back(bullet);
    return bullet;
}

Ref<UIBullet> UIShip::FireUp(Vec3 position, bool trail, std::string_view pool) {
    const Ref<UIBullet> bullet = Load(position, trail, pool);
    if (bullet) bullet->FireTowardTarget(position + kUp);
    return bullet;
}

Vec3 UIShip::FanDirection(int index, float totalAngle) {
    // Spreads the indices evenly around straight up: for 7.5 degrees and three bullets the angles
    // are -3.75, 0 and 3.75. The division needs a bullet amount of at least two.
    return Rotated(kUp, totalAngle * (static_cast<float>(index) / (m_BulletAmount - 1) - 0.5f));
}

Routine UIShip::ShuffledFan(float totalAngle) {
    std::array<int, m_BulletAmount> order{};
    std::iota(order.begin(), order.end(), 0);
    // Shuffling indices instead of drawing random ones uses each direction exactly once.
    Utilss::Shuffle(order);
    for (const int index : order) {
        const Ref<UIBullet> bullet = Load(Position());
        if (!bullet) co_return;
        bullet->FireTowardTarget(Position() + FanDirection(index, totalAngle));
        co_await WaitFrame();
    }
}

}  // namespace q7
