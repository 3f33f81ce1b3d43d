/// Plays as a good player would, by the finger alone: it watches what moves, dodges, aims, collects and uses the skill.
#pragma once

#include <unordered_map>

#include "engine/physics/Collider.h"

namespace q7 {

class Fighter;

class Autopilot {
public:
    /// Posts the finger's events for the coming frame.
    void Steer();
    void Lift();

private:
    /// Something on screen. Positions and velocities are relative to the view.
    struct Sighting {
        ContactShape shape;
        Vec2 velocity{0};
        /// How much it matters, as a threat or as a prize.
        float weight = 1;
    };
    struct Seen {
        Vec2 position{0};
        int frame = 0;
    };

    void Look(const Fighter& ship);
    /// Rays and flames hurt without a collider.
    void LookForBeams();
    Sighting Track(const Collider& collider, float weight);
    Sighting Track(const Component& owner, int piece, const ContactShape& shape, float weight);
    void TrackBeam(const Component& owner, Vec2 from, Vec2 to, float width);
    bool UseSkill(const Fighter& ship);
    /// Where the ship would be if nothing were in the way.
    Vec2 Goal(Vec2 ship) const;
    /// The risk of flying straight to a point and waiting there.
    float Danger(Vec2 ship, Vec2 destination) const;
    Vec2 Plan(Vec2 ship) const;

    std::vector<Sighting> m_Threats, m_Targets, m_Prizes;
    std::unordered_map<uint64_t, Seen> m_Seen;
    float m_ShipRadius = 0;
    /// Where the finger is leading the ship, and where it leads it now.
    Vec2 m_Destination{0};
    Vec2 m_Lead{0};
    int m_NextSkillFrame = 0;
    bool m_Holding = false;
    bool m_FacesBoss = false;
};

}  // namespace q7
