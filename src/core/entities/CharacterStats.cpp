/*
 * Works out a character's fighting numbers from its base values and the buffs it holds. A new buff
 * makes ReExecuteAllBuff put the stats back to their base and run the whole list through
 * ExecuteBuff again, so the order of the list is the order of application. UpdateBuffs ages the
 * timed buffs and drops those that have run out. The booster level is separate from the buffs and
 * keeps a remembered level beside the current one.
 */
#include "core/entities/Character.h"

namespace q7 {
namespace {

// The cast cuts off the fraction: 15 percent of 9 is 1.35 and gives 1.
int PercentOf(float percent, int amount) {
    return static_cast<int>(percent * static_cast<float>(amount) / 100);
}

}  // namespace

// Both percentages are taken from the raw damage, so they do not compound: 100 with an increase of
// 50 and a decrease of 20 gives 100 + 50 - 20 = 130.
int Character::CountDamage(int damage) const {
    return damage + PercentOf(m_IncreaseDamage, damage) - PercentOf(m_DecreaseDamage, damage);
}

int Character::CountTakenDamage(int damage) const {
    return damage + PercentOf(m_TakenDamage, damage);
}

void Character::AddBlockChance(int amount) {
    m_BlockChance += static_cast<float>(amount);
    // The table takes the new total, not the amount added.
    m_BlockChanceTable.SetPercent(0, 1, static_cast<int>(m_BlockChance));
}

void Character::RemoveBlockChance() {
    m_BlockChance = 0;
    // Adding nothing carries the zero over into the table.
    AddBlockChance(0);
}

void Character::AddSlashChance(int amount) {
    m_SlashChance += static_cast<float>(amount);
    m_SlashChanceTable.SetPercent(0, 1, static_cast<int>(m_SlashChance));
}

void Character::RemoveSlashChance() {
    m_SlashChance = 0;
    AddSlashChance(0);
}

void Character::AddBooster(int amount) {
    // During super the gain goes to the remembered level, and the current one stays at
    // kSuperBooster.
    if (m_CurrentBooster == kSuperBooster) {
        m_PreviousBooster = std::clamp(m_PreviousBooster + amount, 0, kMaxBooster);
    } else if (m_CurrentBooster < kMaxBooster) {
        m_PreviousBooster = m_CurrentBooster;
        m_CurrentBooster = std::clamp(m_CurrentBooster + amount, 0, kMaxBooster);
    }
}

void Character::SubtractBooster(int amount) {
    if (m_CurrentBooster > 0) m_CurrentBooster = std::clamp(m_CurrentBooster - amount, 0, kSuperBooster);
}

void Character::ChangeToSuper() {
    // Without the check a second call would overwrite the remembered level with kSuperBooster.
    if (m_CurrentBooster != kSuperBooster) m_PreviousBooster = std::exchange(m_CurrentBooster, kSuperBooster);
}

int Character::AddBuff(const BuffInfo& buff) {
    for (BuffInfo& held : m_AddedBuffes) {
        // One owner's buffs of one type do not stack. The held one keeps its value and id and
        // takes over only the new time, so nothing has to be recalculated.
        if (held.GetOwnerID() != buff.GetOwnerID() || held.BuffType() != buff.BuffType()) continue;
        if (!held.IsPernamentBuff) held.m_AffectedTime = buff.m_AffectedTime;
        return held.ID();
    }
    BuffInfo copy;
    copy.Init(buff.BuffType(), buff.Value(), buff.m_AffectedTime, buff.IsPernamentBuff, buff.IsLinkedBuff());
    copy.SetOwnerID(buff.GetOwnerID());
    m_AddedBuffes.push_back(copy);
    ReExecuteAllBuff();
    return copy.ID();
}

void Character::RemoveBuff(int buffID) {
    std::erase_if(m_AddedBuffes, [buffID](const BuffInfo& buff) { return buff.ID() == buffID; });
}

void Character::UpdateBuffs() {
    for (BuffInfo& buff : m_AddedBuffes) {
        if (!buff.IsPernamentBuff) buff.Update();
    }
    // A pass of its own, because erasing inside the loop above would invalidate its iterators.
    std::erase_if(m_AddedBuffes, [](const BuffInfo& buff) { return !buff.IsPernamentBuff && buff.IsOverTime(); });
}

void Character::ReExecuteAllBuff() {
    // m_IncreaseDamage and m_DecreaseDamage stay: they also hold the bonuses that the ship was built with.
    m_Damage = m_BaseDamage;
    m_Speed = m_BaseSpeed;
    m_TakenDamage = m_SlowRate = m_SlashChance = 0;
    m_Regeneration = m_BaseRegeneration;
    // Must come before the buffs run, as each HP buff adds to the m_MaxHp it finds.
    RescaleHp(m_BaseMaxHp);
    RemoveBlockChance();
    for (const BuffInfo& buff : m_AddedBuffes) ExecuteBuff(buff);
}

void Character::ExecuteBuff(const BuffInfo& buff) {
    const int amount = static_cast<int>(buff.Value());
    switch (buff.BuffType()) {
        // The share is of the base maximum: buffs of 10 and 20 on a base of 1000 give 1300, not
        // 1320.
        case BuffTypeID::HP: RescaleHp(m_MaxHp + PercentOf(buff.Value(), m_BaseMaxHp)); break;
        case BuffTypeID::DAMAGE: AddIncreaseDamage(amount); break;
        case BuffTypeID::REGEN: AddRegen(amount); break;
        case BuffTypeID::TAKE_DAMAGE: AddTakenDamage(amount); break;
        case BuffTypeID::BLOCK_CHANCE: AddBlockChance(amount); break;
        case BuffTypeID::SLOW_BULLET: AddSlowRate(amount); break;
        case BuffTypeID::EXHAUSTED: AddDecreaseDamage(amount); break;
        case BuffTypeID::SLASH_CHANCE: AddSlashChance(amount); break;
        default: break;
    }
}

void Character::RescaleHp(int maxHp) {
    // Rounding must not kill: at 0 HP a character ignores hits without ever having died.
    m_HP = std::max(PercentOf(GetCurrentHpPercentage(), maxHp), m_HP > 0 ? 1 : 0);
    // Set last, because the percentage above needs the old maximum: 50 of 200 is 25 percent, which
    // becomes 75 of 300.
    m_MaxHp = maxHp;
}

float Character::GetAllHpBuff() const {
    float sum = 0;
    for (const BuffInfo& buff : m_AddedBuffes) sum += buff.BuffType() == BuffTypeID::HP ? buff.Value() : 0;
    return sum;
}

}  // namespace q7
