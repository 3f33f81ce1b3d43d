/// One permanent or timed change to a character's statistics.
#pragma once

namespace q7 {

enum class BuffTypeID {
    NONE,
    HP,
    DAMAGE,
    SPEED,
    ATTACK_SPEED,
    REGEN,
    TAKE_DAMAGE,
    BLOCK_CHANCE,
    CRIT_CHANCE,
    SLOW_BULLET,
    EXHAUSTED,
    LIFE_STEAL,
    SLASH_CHANCE,
};

class BuffInfo {
public:
    /// Permanent. Every Init takes a new id.
    void Init(BuffTypeID type, float value, bool linked) { Init(type, value, 0, true, linked); }
    /// Timed.
    void Init(BuffTypeID type, float value, float time, bool linked) { Init(type, value, time, false, linked); }
    void Init(BuffTypeID type, float value, float time, bool permanent, bool linked);

    /// Counts down one frame.
    void Update();
    bool IsOverTime() const { return m_AffectedTime <= 0; }

    int ID() const { return m_ID; }
    BuffTypeID BuffType() const { return m_BuffTypeID; }
    float Value() const { return m_Value; }
    bool IsLinkedBuff() const { return isLinkedBuff; }
    /// The entity that grants the buff.
    void SetOwnerID(int id) { m_OwnerID = id; }
    int GetOwnerID() const { return m_OwnerID; }

    bool IsPernamentBuff = false;
    /// Seconds left.
    float m_AffectedTime = 0;

private:
    int m_ID = 0;
    int m_OwnerID = 0;
    bool isLinkedBuff = false;
    BuffTypeID m_BuffTypeID = BuffTypeID::NONE;
    float m_Value = 0;
};

}  // namespace q7
