/*
 * Moves a dropped item through its life: it glides to a hovering point, sinks, may be drawn to a
 * target, and returns to a pool. StartCharge picks the hovering point, and OnRunning then chooses
 * on each call between hovering and absorbing. Both share moveToTarget and the same speed fields,
 * so each change of state sets those fields anew. Touching a border wall reports the item as lost.
 */
#include "battle/items/IngameItem.h"

#include "battle/items/ItemManager.h"
#include "core/assets/SpriteManager.h"
#include "core/entities/AIController.h"
#include "core/flow/GameManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace q7 {

namespace {

constexpr float kAcceleration = 10;
constexpr float kHoverOffset = 2;
constexpr float kMinIdleSpeed = 0.4f;
constexpr float kMaxIdleSpeed = 0.8f;

}  // namespace

void IngameItem::Describe(Fields& fields) {
    IngameObject::Describe(fields);
    fields("m_SpriteRenderer", m_SpriteRenderer);
}

void IngameItem::Init() {
    m_IngameType = IngameType::ITEM;
    m_Collider = GetComponent<Collider>();
    m_Acceleration = kAcceleration;
    m_HoverOffset = kHoverOffset;
}

void IngameItem::Reset() {
    IsAbsorbing = false;
    m_AbsorbTarget = nullptr;
    m_Speed = m_MaxSpeed = GameManager::Instance()->GetMagnetPowerSpeed();
    m_Acceleration = kAcceleration;
    m_HoverOffset = kHoverOffset;
}

// Runs whenever the item is switched on, so one reused from the pool gets the same one-frame wait
// as a new one.
void IngameItem::OnEnable() {
    Start(ArmCollider());
}

/// An item cannot be collected in the frame in which it is placed.
Routine IngameItem::ArmCollider() {
    m_Collider->SetEnabled(false);
    co_await WaitEndOfFrame();
    m_Collider->SetEnabled(true);
}

void IngameItem::OnContactEnter(Collider& other) {
    if (other.HasTag("BorderWall")) OnLost();
}

void IngameItem::StartCharge(Vec3 direction) {
    m_ChargeDirection = direction;
    FindNewHoveringPosition();
}

void IngameItem::Absorb(ObjectArg target) {
    m_AbsorbTarget = target.Object();
    if (!m_AbsorbTarget) return;
    IsAbsorbing = true;
    m_Speed = m_MaxSpeed = GameManager::Instance()->GetMagnetPowerSpeed();
    // The speed already starts at its maximum, so the item flies at a steady pace.
    m_Acceleration = 0;
}

void IngameItem::UnAbsorb() {
    m_AbsorbTarget = nullptr;
    IsAbsorbing = false;
    StartCharge(kZero);
}

// Reset comes last, so that no target or speed from this use is carried into the next.
void IngameItem::Destroy() {
    UnregisterInScene();
    ItemManager::Instance()->RemoveActiveItem(this);
    SpriteManager::Instance()->DespawnPool(this);
    Reset();
}

void IngameItem::ShowSprite(std::string_view name) {
    if (const Sprite sprite = SpriteManager::Instance()->GetSpriteByName(name)) m_SpriteRenderer->sprite = sprite;
}

void IngameItem::OnRunning() {
    const GameManager& game = *GameManager::Instance();
    if (game.IsPause) {
        // A pause stops hovering and absorbing; only the sinking may go on, for items that ask for
        // it.
        if (SinksWhilePaused() && !IsAbsorbing) Sink();
        return;
    }
    if (m_ItemType != ItemType::FIGHER_PART && game.IsUsingPreBooster(PreBoosterType::MAGNET)) {
        Absorb(AIController::FindingPlayer());
    }
    // The target may have vanished, or Absorb may have been given none while the item was already
    // being drawn in. Without this the next step would use a null target.
    if (IsAbsorbing && !m_AbsorbTarget) UnAbsorb();

    if (IsAbsorbing) {
        moveToTarget(m_AbsorbTarget->Position());
    } else {
        OnHovering();
        Sink();
    }
}

void IngameItem::Sink() {
    Self().Translate(kDown * (DriftSpeed() * Time::Delta()));
}

void IngameItem::OnHovering() {
    // Takes the item's own depth, so the glide and the distance test depend on x and y alone.
    m_HoveringPosition.z = Position().z;
    moveToTarget(m_HoveringPosition);
    if (!Near(Position(), m_HoveringPosition)) return;
    // On arrival the item slows to a random 0.4 to 0.8, so items dropped together drift apart.
    // With the offset at 0, a later StartCharge picks the spot where the item already is.
    m_Speed = Random::Range(kMinIdleSpeed, kMaxIdleSpeed);
    m_MaxSpeed = kMaxIdleSpeed;
    m_Acceleration = 0;
    m_HoverOffset = 0;
    OnHoverDone();
}

void IngameItem::FindNewHoveringPosition() {
    m_HoveringPosition = Position();
    // Without a direction the point is random, up to 2 away on each axis. With one, it lies
    // exactly 2 along it: (3, 4, 0) becomes (0.6, 0.8, 0) and adds (1.2, 1.6, 0).
    if (Near(m_ChargeDirection, kZero)) {
        m_HoveringPosition.x += Random::Range(-m_HoverOffset, m_HoverOffset);
        m_HoveringPosition.y += Random::Range(-m_HoverOffset, m_HoverOffset);
    } else {
        m_HoveringPosition += Normalized(m_ChargeDirection) * m_HoverOffset;
    }
}

void IngameItem::moveToTarget(Vec3 target) {
    // At speed 5 with a maximum of 6, an acceleration of 10 and a frame of 0.02 seconds, the speed
    // becomes 5.2 and the step is at most 0.104.
    m_Speed = std::clamp(m_Speed + m_Acceleration * Time::Delta(), 0.0f, m_MaxSpeed);
    SetPosition(MoveTowards(Position(), target, m_Speed * Time::Delta()));
}

}  // namespace q7
