/*
 * Drives a boss whose last guns sit under covers. Four groups open on arrival, and each loss runs
 * a handler that may shorten a period or open the covers, and that counts towards the boss's
 * death. Once the covers have opened, Weapon4Open and Weapon4Destroyed lead to each other, so that
 * one weapon 4 is in play at a time until the list ends.
 */
#include "bosses/staged/Boss9.h"

#include "bosses/patterns/BeamPatterns.h"
#include "bosses/patterns/Boss9Patterns.h"
#include "core/framework/EventManager.h"
#include "data/profile/PlayerProfile.h"
#include "engine/scene/Fields.h"

namespace q7 {

namespace {

// One laser, two aiming guns and both lists: the lists must hold 8 guns together for the boss to
// die.
constexpr int kGuns = 11;

}  // namespace

void Boss9Weapon1::Destroy() {
    if (const auto beam = GetComponent<Boss9ShotPattern1>()) beam->StopAll();
    StagedPart::Destroy();
}

void Boss9Weapon3::OnShotDone() {
    StopMuzzleGlow();
    StagedPart::OnShotDone();
}

void Boss9Weapon3::Destroy() {
    // OnShotDone may not come for a gun lost in mid-shot, so the glow is stopped here too.
    StopMuzzleGlow();
    StagedPart::Destroy();
}

void Boss9Weapon3::StopMuzzleGlow() {
    if (const auto pattern = GetComponent<Boss9ShotPattern3>()) pattern->StopEffect();
}

void Boss9::Describe(Fields& fields) {
    StagedBoss::Describe(fields);
    fields("_Boss9Weapon1", _Boss9Weapon1);
    fields("_Boss9Weapons2", _Boss9Weapons2);
    fields("_Boss9Weapon3_1", _Boss9Weapon3_1);
    fields("_Boss9Weapon3_2", _Boss9Weapon3_2);
    fields("_Boss9Weapons4", _Boss9Weapons4);
    fields("_Cover1", _Cover1);
    fields("_Cover2", _Cover2);
}

void Boss9::OnFirstFrame() {
    StagedBoss::OnFirstFrame();
    if (Profile().GetCurrentPlayMode() == PlayMode::PM_BOSS_EVENT) EventManager::TriggerEvent("UpdateBoss");
}

void Boss9::AssignGuns() {
    m_Laser.Assign({_Boss9Weapon1});
    m_Group2.Assign(_Boss9Weapons2);
    m_Group3_1.Assign({_Boss9Weapon3_1});
    m_Group3_2.Assign({_Boss9Weapon3_2});
}

void Boss9::OnArrived() {
    const auto onFirstGunDestroyed = [this] {
        // This works one way only: losing the second gun does not hasten the first.
        m_Group3_2.period *= 0.8f;
        Weapon3Destroyed();
    };
    Open(m_Laser, {.share = 40, .headStart = 0.5f}, {this, &Boss9::Weapon1Destroyed});
    Open(m_Group2, {.share = 15}, {this, &Boss9::Weapon2Destroyed});
    Open(m_Group3_1, {.share = 15, .headStart = 0.8f}, {this, onFirstGunDestroyed});
    Open(m_Group3_2, {.share = 15}, {this, &Boss9::Weapon3Destroyed});
}

void Boss9::Weapon1Destroyed() {
    OpenCover();
    CheckBossDead(kGuns);
}

void Boss9::Weapon2Destroyed() {
    m_Group2.period *= 0.8f;
    CheckBossDead(kGuns);
}

void Boss9::Weapon3Destroyed() {
    if (m_Group3_1.AllDestroyed() && m_Group3_2.AllDestroyed()) {
        // Comes on top of the cuts in Weapon2Destroyed: 2 seconds are 1.6 after one such loss,
        // then 1.12 here.
        m_Group2.period *= 0.7f;
        OpenCover();
    }
    CheckBossDead(kGuns);
}

void Boss9::Weapon4Destroyed() {
    ++_IndexWeapon4;
    Weapon4Open();
    CheckBossDead(kGuns);
}

void Boss9::OpenCover() {
    if (std::exchange(m_AreCoversOpen, true)) return;
    PlayCovers("open", false);
    if (_Cover2) {
        _Cover2->ended.Add({this, &Boss9::OpenCoverDone});
    } else {
        Weapon4Open();
    }
}

void Boss9::OpenCoverDone(TrackEntry /*entry*/) {
    // Weapon4Open clears opened on each call, so a second ended event would open the same gun
    // twice and count its loss double.
    _Cover2->ended.Remove({this, &Boss9::OpenCoverDone});
    PlayCovers("idle2", true);
    Weapon4Open();
}

void Boss9::PlayCovers(std::string_view clip, bool loop) {
    for (const Ref<Skeleton>& cover : {_Cover1, _Cover2}) {
        if (cover) cover->Play(clip, loop);
    }
}

void Boss9::Weapon4Open() {
    if (_IndexWeapon4 >= _Boss9Weapons4.size()) return;
    // The timer runs on from one gun to the next.
    m_Group4.opened = false;
    m_Group4.Assign({_Boss9Weapons4[_IndexWeapon4]});
    Open(m_Group4, {.share = 7, .headStart = 0.8f}, {this, &Boss9::Weapon4Destroyed});
}

void Boss9::AttackBehavior() {
    for (GunGroup* group : {&m_Laser, &m_Group2, &m_Group3_1, &m_Group3_2, &m_Group4}) group->Run();
}

}  // namespace q7
