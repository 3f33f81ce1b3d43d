/*
 * Plays the game through pointer input alone, by dragging a finger that the ship follows. Steer
 * moves the finger a little on each call, and on every third frame it looks at the scene anew and
 * plans. Look gathers threats, targets and prizes, Goal picks the spot most worth being at, and
 * Plan weighs spots around the ship by their distance from that goal and by the Danger of flying
 * there. All positions kept between these steps are relative to the camera's centre, in world
 * units.
 */
#include "playtest/Autopilot.h"

#include "battle/hud/PanelIngame.h"
#include "combat/bullets/Bullet.h"
#include "combat/ship/Fighter.h"
#include "core/flow/GameManager.h"
#include "core/ui/GUIManager.h"
#include "enemies/Enemy.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Project.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"

namespace q7 {
namespace {

/// The ship flies this far above the finger.
constexpr Vec2 kFingerOffset{0, 1};
/// Units a second: a quick hand, not a teleport.
constexpr float kFingerSpeed = 16;
// Track measures speeds over exactly this many frames, so looks must keep this rhythm.
constexpr int kFramesPerPlan = 3;
constexpr float kHomeRow = -6;
constexpr Bounds kRoom{{-5.1f, -8}, {5.1f, 6}};
/// Where the finger lands clear of the buttons at the edges.
constexpr Bounds kLanding{{-3, kRoom.min.y}, {3, kRoom.max.y}};
// A little more than the view, by a tenth of its size on each side, so that things are seen just
// before they enter.
constexpr Bounds kSight{kViewSize * -0.6f, kViewSize * 0.6f};

// Turns a wanted ship position into the finger's canvas pixel. For the ship at (0, -6) the finger
// belongs at (0, -7), counted from the middle of the canvas.
Vec2 FingerFor(Vec2 ship) {
    return (ship - kFingerOffset) * kPixelsPerUnit + kCanvasSize * 0.5f;
}

// Distance from a point to the shape's edge. Inside a circle it is negative, inside a box it is 0.
// For a box the offset is first turned into the box's own axes: with half sizes (1, 0.5) and no
// turn, a point 3 to the right is 2 away.
float Gap(const ContactShape& shape, Vec2 point) {
    const Vec2 offset = point - shape.center;
    if (!shape.isBox) return glm::length(offset) - shape.radius;
    const Vec2 local(glm::dot(offset, shape.axis), offset.y * shape.axis.x - offset.x * shape.axis.y);
    return glm::length(glm::max(glm::abs(local) - shape.half, 0.0f));
}

}  // namespace

void Autopilot::Lift() {
    // The exchange lets this be called at any time: an Up is posted only if a finger was down.
    if (std::exchange(m_Holding, false)) Input::Post({InputEvent::Kind::Up, Input::PointerPosition()});
}

void Autopilot::Steer() {
    const Ref<GameManager> game = GameManager::Instance();
    const Ref<Fighter> ship = game ? game->GetFighter() : nullptr;
    if (!ship || game->IsPause || !game->IsGoodToPause() || game->IsChangingScene()) return Lift();

    const Vec2 position = Vec2(ship->Position()) - Camera::Center();
    // A press is also repeated, on every tenth frame at most, if the input no longer holds the
    // pointer although this class believes it does.
    if (!m_Holding || (!Input::PointerHeld() && Time::FrameCount() % 10 == 0)) {
        m_Holding = true;
        m_Lead = m_Destination = glm::clamp(position, kLanding.min, kLanding.max);
        return Input::Post({InputEvent::Kind::Down, FingerFor(m_Lead)});
    }
    if (Time::FrameCount() % kFramesPerPlan == 0) {
        Look(*ship);
        // A used skill has lifted the finger, so no move may follow. The next call finds m_Holding
        // false and presses anew.
        if (UseSkill(*ship)) return;
        m_Destination = Plan(position);
    }
    m_Lead = MoveTowards(Vec3(m_Lead, 0), Vec3(m_Destination, 0), kFingerSpeed * Time::kStep);
    Input::Post({InputEvent::Kind::Move, FingerFor(m_Lead)});
}

bool Autopilot::UseSkill(const Fighter& ship) {
    constexpr float kHurt = 70;
    constexpr int kFramesBetweenTries = 180;
    if (Time::FrameCount() < m_NextSkillFrame || ship.m_HP * 100 > ship.m_MaxHp * kHurt) return false;
    // Dragging keeps the distance between ship and finger, so the finger must be able to come down where it left.
    if (!kLanding.Contains(Vec2(ship.Position()) - Camera::Center())) return false;
    const Ref<SceneObject> button = GUIManager::Instance()->GetPanelIngame()->Self().Find("Skill");
    if (!button || !button->IsActive()) return false;
    const Vec2 point = Camera::WorldToScreen(button->Position());
    if (!Bounds{Vec2(0), kCanvasSize}.Contains(point)) return false;

    // The wait starts with the attempt, whether or not the skill went off.
    m_NextSkillFrame = Time::FrameCount() + kFramesBetweenTries;
    Lift();
    Input::Post({InputEvent::Kind::Down, point});
    Input::Post({InputEvent::Kind::Up, point});
    return true;
}

Autopilot::Sighting Autopilot::Track(const Collider& collider, float weight) {
    return Track(collider, 0, collider.WorldShape(), weight);
}

Autopilot::Sighting Autopilot::Track(const Component& owner, int piece, const ContactShape& shape, float weight) {
    // Anything faster was reused from a pool between two looks.
    constexpr float kTopSpeed = 40;
    Sighting sighting{shape, Vec2(0), weight};
    sighting.shape.center -= Camera::Center();
    // The piece fills the upper half of the key, so the parts of one beam are remembered apart
    // from each other.
    Seen& seen = m_Seen[(static_cast<uint64_t>(piece) << 32U) | owner.GetHandle().index];
    // With any other gap between looks, as for something new or just back in sight, the thing
    // counts as standing still until the next look.
    if (Time::FrameCount() - seen.frame == kFramesPerPlan) {
        const Vec2 velocity = (sighting.shape.center - seen.position) / (kFramesPerPlan * Time::kStep);
        if (glm::length(velocity) < kTopSpeed) sighting.velocity = velocity;
    }
    seen = {sighting.shape.center, Time::FrameCount()};
    return sighting;
}

void Autopilot::TrackBeam(const Component& owner, Vec2 from, Vec2 to, float width) {
    // The far end of a sweeping beam moves faster, so each piece is followed by itself.
    constexpr float kPiece = 2;
    const float length = std::min(glm::distance(from, to), kViewSize.y);
    // A beam 5 long becomes pieces of 2, 2 and 1. One of no length yields none, so the normalize
    // below never divides by zero.
    for (int piece = 0; static_cast<float>(piece) * kPiece < length; ++piece) {
        const float start = static_cast<float>(piece) * kPiece;
        const float half = std::min(kPiece, length - start) / 2;
        const Vec2 axis = glm::normalize(to - from);
        const ContactShape shape{
            .center = from + axis * (start + half), .half = {half, width / 2}, .axis = axis, .isBox = true};
        m_Threats.push_back(Track(owner, piece, shape, 1));
    }
}

void Autopilot::LookForBeams() {
    constexpr float kBeamWidth = 0.3f;
    constexpr float kFlameWidth = 1;
    for (const Ref<LineRenderer>& line : Scenes::FindComponents<LineRenderer>()) {
        // Only lines that hang under an enemy count as beams. Each is taken as straight from its
        // first point to its last.
        if (!line->IsLive() || line->startWidth <= 0 || !line->Self().GetComponentInParents<Enemy>()) continue;
        const auto inWorld = [&](Vec3 point) { return line->worldSpace ? point : line->Self().LocalToWorld(point); };
        TrackBeam(*line, inWorld(line->points.front()), inWorld(line->points.back()), kBeamWidth);
    }
    for (const Ref<ParticleSystem>& flame : Scenes::FindComponents<ParticleSystem>()) {
        // Particles that hit no layer are mere decoration.
        if (flame->hitLayers == 0 || !flame->IsEmitting()) continue;
        const Vec3 reach = Rotated(kUp * (flame->speed.y * flame->lifetime.y), flame->direction);
        TrackBeam(*flame, flame->Position(), flame->Self().LocalToWorld(reach), kFlameWidth);
    }
}

void Autopilot::Look(const Fighter& ship) {
    const int hazardLayer = Project::Get().ContactLayer("Hazard");
    m_Threats.clear();
    m_Targets.clear();
    m_Prizes.clear();
    // This search ignores the sight limit, so a boss still off screen already keeps the ship from
    // climbing after prizes.
    m_FacesBoss = std::ranges::any_of(Scenes::FindComponents<Enemy>(), [](const Ref<Enemy>& enemy) {
        return enemy->m_EnemyType == EnemyType::BOSS && !enemy->IsDead();
    });
    if (const Ref<Collider> hull = ship.GetComponent<Collider>()) {
        // A box is treated as the circle around it: half sizes of 0.3 and 0.4 give a radius of
        // 0.5.
        m_ShipRadius = std::max(hull->WorldShape().radius, glm::length(hull->WorldShape().half));
    }

    for (const Ref<Collider>& collider : Scenes::FindComponents<Collider>()) {
        if (!collider->IsLive() || !kSight.Contains(collider->WorldShape().center - Camera::Center())) continue;
        if (collider->HasTag("Bullet")) {
            const Ref<Bullet> bullet = collider->GetComponent<Bullet>();
            // Bullets meant for enemies are no threat to the ship.
            if (bullet && bullet->GetTargetType() != IngameType::ENEMY) m_Threats.push_back(Track(*collider, 1));
        } else if (collider->HasTag("Enemy") || collider->HasTag("BossBody")) {
            m_Threats.push_back(Track(*collider, 1.5f));
            const Ref<IngameObject> enemy = collider->Self().GetComponentInParents<IngameObject>();
            // A dead enemy's body stays a threat as long as its collider is live, but is no longer
            // worth shooting at.
            if (!enemy || enemy->IsDead()) continue;
            // The sighting is copied, not tracked again: a second Track in the same frame would
            // find a gap of 0 frames and lose the velocity.
            m_Targets.push_back(m_Threats.back());
            m_Targets.back().weight = collider->HasTag("Enemy") ? 1 : 0.1f;
        } else if (collider->HasTag("IngameItem")) {
            m_Prizes.push_back(Track(*collider, collider->Self().Name().starts_with("PowerBooster") ? 6 : 1));
        } else if (collider->Self().Layer() == hazardLayer) {
            m_Threats.push_back(Track(*collider, 3));
        }
    }
    LookForBeams();
}

Vec2 Autopilot::Goal(Vec2 ship) const {
    constexpr float kShotSpeed = 25;
    Vec2 goal(0, kHomeRow);
    float best = 0;
    for (const Sighting& target : m_Targets) {
        const Vec2 at = target.shape.center;
        if (at.y < kRoom.min.y + 1 || at.y > 8.6f || std::abs(at.x) > kViewSize.x * 0.5f) continue;
        // Aims where the target will be when a shot arrives. One that is 10 above the ship and
        // moves 2.5 a second to the right is met 1 unit further right.
        const float x = at.x + target.velocity.x * std::max(at.y - ship.y, 0.0f) / kShotSpeed;
        const float worth = target.weight * 6 / (3 + std::abs(x - ship.x) + 0.25f * (at.y - kRoom.min.y));
        if (worth <= best) continue;
        best = worth;
        // Normally the ship stays on the home row, but it keeps 3 below a low target: one at -5
        // sends it down to -8.
        goal = {x, std::min(kHomeRow, at.y - 3)};
    }
    for (const Sighting& prize : m_Prizes) {
        const Vec2 at = prize.shape.center + prize.velocity * 0.15f;
        // Prizes compete with targets on one scale. A booster of weight 6 at a distance of 2 is
        // worth 3.2, more than the 2 that a target can reach at best, while a plain item there is
        // worth about 0.5.
        const float worth = prize.weight * 1.6f / (1 + glm::length(at - ship));
        // Nothing is worth flying up to a boss's muzzles for.
        const bool goesUp = !m_FacesBoss && (prize.weight > 1 || m_Targets.empty());
        if (worth <= best || at.y > (goesUp ? 3 : -3) || at.y < kRoom.min.y - 0.5f) continue;
        best = worth;
        goal = at;
    }
    return glm::clamp(goal, kRoom.min, kRoom.max);
}

float Autopilot::Danger(Vec2 ship, Vec2 destination) const {
    constexpr int kSamples = 14;
    constexpr float kSampleTime = 0.05f;
    constexpr float kMargin = 0.35f;
    const float distance = glm::length(destination - ship);
    float danger = 0;
    for (const Sighting& threat : m_Threats) {
        // Threats too far away to matter within the 0.7 seconds looked ahead are skipped before
        // the costly sampling.
        const float reach = distance + glm::length(threat.velocity) * kSamples * kSampleTime + m_ShipRadius + kMargin;
        if (Gap(threat.shape, ship) > reach) continue;
        float worst = 0;
        for (int sample = 1; sample <= kSamples; ++sample) {
            const float time = static_cast<float>(sample) * kSampleTime;
            const Vec2 at = distance > 0 ? Lerp(ship, destination, kFingerSpeed * time / distance) : ship;
            // Moving the point back by the threat's path equals moving the threat forward, and
            // leaves its shape untouched.
            const float gap = Gap(threat.shape, at - threat.velocity * time) - m_ShipRadius;
            // A touch counts 1 and a near miss at most 0.25, fading to 0 at the margin. Later
            // contacts weigh less: a hit after 0.05 seconds gives 0.83, one after 0.7 seconds
            // 0.26.
            const float closeness = gap <= 0.05f ? 1 : 0.25f * Clamp01(1 - gap / kMargin);
            worst = std::max(worst, closeness / (1 + 4 * time));
        }
        danger += worst * threat.weight;
    }
    return danger;
}

Vec2 Autopilot::Plan(Vec2 ship) const {
    constexpr float kFear = 60;
    constexpr int kDirections = 12;
    const Vec2 goal = Goal(ship);
    Vec2 best = goal;
    // At this factor even the latest foreseen hit by a threat of weight 1 costs about 15.8, more
    // than the longest detour in the room, about 12.4. A goal without danger costs 0, and nothing
    // can then replace it.
    float lowest = Danger(ship, goal) * kFear;
    const auto consider = [&](Vec2 candidate) {
        candidate = glm::clamp(candidate, kRoom.min, kRoom.max);
        // Height counts half, so leaving the goal's column costs more than leaving its row.
        const float detour = glm::length((candidate - goal) * Vec2(1, 0.5f));
        // Danger is never negative, so a detour that is already too long spares the costly call.
        if (detour >= lowest) return;
        const float cost = detour + Danger(ship, candidate) * kFear;
        if (cost >= lowest) return;
        lowest = cost;
        best = candidate;
    };
    // The former destination goes first and only a lower cost replaces a choice, so equal options
    // do not make the ship waver.
    consider(m_Destination);
    consider(ship);
    for (const float distance : {0.35f, 0.8f, 1.5f, 2.6f, 4.0f}) {
        for (int i = 0; i < kDirections; ++i)
            consider(ship + Vec2(Rotated(kUp * distance, 360.0f * float(i) / kDirections)));
    }
    return best;
}

}  // namespace q7
