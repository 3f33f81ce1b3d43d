/*
 * Runs a boss whose later guns stay hidden until their guards are gone. Callbacks given to Open
 * drive the stages: group 1 leads to the core, and the core together with the aiming pair leads to
 * the lasers and group 4. The remaining pairs share one reaction, which quickens the survivor and
 * checks for death.
 */
#include "bosses/staged/Boss6.h"

namespace q7 {

void Boss6::AssignGuns() {
    const auto gun = [this](size_t index) { return Part<StagedPart>(index); };
    m_Group1.Assign({gun(0)});
    m_Core.Assign({gun(1)});
    m_Group2.Assign({gun(2), gun(3)});
    m_Lasers.Assign({gun(4), gun(5)});
    m_Group4.Assign({gun(6), gun(7)});
    m_Group5.Assign({gun(8), gun(9)});
    // Parts 4 to 7 are the lasers and group 4, so the index order above must match the boss's list
    // of parts.
    for (const Ref<MainPart>& hidden : Parts(4, 4)) hidden->SetActive(false);
}

void Boss6::OnArrived() {
    const auto onAimingGunDestroyed = [this] {
        // The first loss leaves the other aiming gun at 0.85 of its period. The second opens the
        // last stage if the core is gone already.
        if (!TryOpenLastStage()) m_Group2.period *= 0.85f;
    };
    Open(m_Group1, {.share = 25, .headStart = 0.8f}, {this, &Boss6::OpenCore});
    Open(m_Group2, {.share = 20}, {this, onAimingGunDestroyed});
    Open(m_Group5, {.share = 15}, HastenOrDie(m_Group5));
}

void Boss6::OpenCore() {
    Open(m_Core, {.share = 30, .headStart = 0.7f}, {this, &Boss6::TryOpenLastStage});
    m_Core.running = true;
}

bool Boss6::TryOpenLastStage() {
    // The core and the aiming pair both call this, so whichever falls last opens the stage.
    if (!m_Core.AllDestroyed() || !m_Group2.AllDestroyed()) return false;
    for (const Ref<MainPart>& hidden : Parts(4, 4)) hidden->SetActive(true);
    Open(m_Lasers, {.share = 25, .headStart = 0.7f}, HastenOrDie(m_Lasers));
    Open(m_Group4, {.share = 40, .headStart = 0.7f}, HastenOrDie(m_Group4));
    return true;
}

Callback Boss6::HastenOrDie(GunGroup& pair) {
    // The pair is captured by reference so that its live period changes; it is a member of this
    // boss. Each lost gun triggers the callback, and the boss dies only when all three pairs are
    // gone, in whatever order.
    return Callback(this, [this, &pair] {
        pair.period *= 0.7f;
        if (m_Lasers.AllDestroyed() && m_Group4.AllDestroyed() && m_Group5.AllDestroyed()) StartDying();
    });
}

void Boss6::AttackBehavior() {
    for (GunGroup* group : {&m_Group1, &m_Group2, &m_Lasers}) group->Run();
    m_Group4.Tick();
    // A due group 4 holds its fire until the lasers have finished their shot, so the two do not
    // start on top of each other.
    if (m_Group4.IsDue() && m_Lasers.IsFinishedShoot()) m_Group4.Fire();
    m_Group5.Run();
    m_Core.Run();
}

}  // namespace q7
