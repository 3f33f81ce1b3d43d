/*
 * Runs a fight in stages: m_EnragePoint goes from kGuns through kLaunchers and kEyes to kGone. The
 * death of a gun or an eye, and any call of Damaged, leads to CountEnrage, which decides whether
 * the stage is over; OnChangeEnrage then brings the next parts into play. Between those steps
 * OnWeaponRunning drives the guns and enters Boss3MissileState once a launcher has reloaded, and
 * that state calls the three salvo methods at the end of the file.
 */
#include "bosses/classic/Boss3.h"

#include <algorithm>
#include <utility>

#include "combat/weapons/MainPart.h"
#include "core/entities/CharacterStates.h"
#include "data/catalogue/GameData.h"
#include "enemies/Enemy121.h"
#include "engine/scene/Fields.h"

namespace q7 {

namespace {

constexpr int kEyeRecord = 121;
constexpr int kEyeHpPercent = 7;
constexpr float kSalvoWarning = 3;
constexpr float kSalvoPause = 2;

// Works on the current reload time, so calls add up: 4 seconds becomes 2, then 1. Callers must see
// to it that a gun is halved once per step.
void HalveReload(MainPart& gun) {
    gun.ChangeReloadTime(gun.GetReloadTime() * 0.5f);
}

}  // namespace

void Boss3::Describe(Fields& fields) {
    Boss::Describe(fields);
    fields("m_Eyes", m_Eyes);
    fields("m_WeaponCenterGun", m_WeaponCenterGun);
    fields("m_SideGuns", m_SideGuns);
    fields("m_MissileGuns", m_MissileGuns);
}

void Boss3::OnCreate() {
    Boss::OnCreate();
    IsHideOnRadar = true;
    // Empty slots go here because later loops use the guns and eyes without a null check.
    for (PartList* guns : {&m_MainParts, &m_SideGuns, &m_MissileGuns}) std::erase(*guns, nullptr);
    std::erase(m_Eyes, nullptr);
}

void Boss3::InitWeaponPart(const std::vector<const PartInfo*>& parts, int level) {
    Boss::InitWeaponPart(parts, level);
    for (const Ref<MainPart>& gun : m_MainParts) {
        gun->SetFireDirection(kDown);
        // The gun is captured by value, so the callback still knows whose image to hide when it
        // runs after this loop.
        const auto onDestroyed = [this, gun] {
            if (gun->m_PartSprite) gun->m_PartSprite->ShowImage(false);
            CountEnrage();
        };
        gun->onDestroyEvent.Add({this, onDestroyed});
    }
    SetUpEyes(level);
    ShowBody(true);
}

// Builds the eyes from their own record but ties their HP to the boss, so m_CharacterInfo must be
// set by now. They are put to sleep at once and wake when the launcher stage starts.
void Boss3::SetUpEyes(int level) {
    const CharacterInfo* record = Catalogue().GetEnemyInfo(kEyeRecord);
    if (!record) {
        Log::Error("Boss3 goes without eyes: there is no enemy record {}", kEyeRecord);
        // Inactive eyes are left out of LiveEyes, so the fight can still end without them.
        for (const Ref<Enemy121>& eye : m_Eyes) eye->SetActive(false);
        return;
    }
    // A copy, so that the new HP does not alter the catalogue's record.
    m_EyeInfo = *record;
    // A boss with 1000 HP gives each eye 70. The product comes first because 7 / 100 in whole
    // numbers would be 0.
    m_EyeInfo.hp = m_CharacterInfo->hp * kEyeHpPercent / 100;
    std::vector<const PartInfo*> weapons;
    weapons.reserve(record->weapons.size());
    for (const int id : record->weapons) weapons.push_back(Catalogue().GetPartInfo(id, PartType::MAIN));
    for (const Ref<Enemy121>& eye : m_Eyes) {
        eye->RegisterInScene();
        eye->InitCharacterInfo(m_EyeInfo);
        eye->InitWeaponPart(weapons, level);
        eye->InitSpecification(GameData::GetEnemyHP(m_EyeInfo, level), 0, record->speed, record->maxSpeed,
                               record->acceleration, level);
        eye->InitWeaponBulletInfo();
        eye->InitDrop(record->deadDropRate, record->damagedDropRate, record->goldEarn);
        eye->Sleep();
        eye->IsBossPart = true;
        eye->m_EnemyType = EnemyType::MEDIUM;
        eye->SetDeadCallback({this, &Boss3::CountEnrage});
    }
}

void Boss3::InitSpecification(int maxHp, int damage, float speed, float maxSpeed, float acceleration, int level) {
    Boss::InitSpecification(maxHp, damage, speed, maxSpeed, acceleration, level);
    SetHullHittable(false);
    // No stage has changed yet; this call makes the first guns targets.
    OnChangeEnrage();
}

void Boss3::Battlecry() {
    ChangeState(CharacterAppearState::Instance());
}

void Boss3::Reset() {
    for (const Ref<Enemy121>& eye : LiveEyes()) eye->Reset();
    Boss::Reset();
    m_EnragePoint = kGuns;
}

void Boss3::OnStartAppear() {
    Boss::OnStartAppear();
    SendMoveOutOrder();
}

// Does nothing more until FlyTo reports arrival. Until IsHoldingFire is cleared, OnWeaponRunning
// returns at once.
void Boss3::OnAppearing() {
    if (!FlyTo(3)) return;
    IsHoldingFire = false;
    ChangeState(CharacterHoverState::Instance());
}

void Boss3::OnStartHover() {
    Boss::OnStartHover();
    m_Speed = m_MaxSpeed = 0.5f;
}

Vec3 Boss3::FindNewHoveringPosition() {
    m_HoverOffsetX = 1;
    m_HoverMinOffsetCameraY = 4;
    m_HoverMaxOffsetCameraY = 6;
    const Vec3 point = Boss::FindNewHoveringPosition();
    // Always the bottom of the band.
    m_HoverOffsetCameraY = 0;
    return point;
}

// Filters a copy, so m_Eyes keeps its dead entries and callers can loop over the result while eyes
// die.
std::vector<Ref<Enemy121>> Boss3::LiveEyes() const {
    std::vector<Ref<Enemy121>> eyes = m_Eyes;
    std::erase_if(eyes, [](const Ref<Enemy121>& eye) { return !eye || !eye->Self().IsActive() || eye->IsDead(); });
    return eyes;
}

// Runs on hits as well as deaths, so a call that finds nothing new must change nothing. The checks
// follow one another without else: if the launchers are already gone when the last side gun falls,
// one call passes from kGuns to kEyes.
void Boss3::CountEnrage() {
    if (m_EnragePoint == kGuns && !IsAlive(m_WeaponCenterGun)) {
        // The flag lets the surviving side guns be halved just once, on the first call after the
        // centre gun is lost.
        if (!std::exchange(IsSideGunSpeedUp, true)) {
            for (const Ref<MainPart>& gun : m_SideGuns) {
                if (IsAlive(gun)) HalveReload(*gun);
            }
        }
        if (AllDestroyed(m_SideGuns)) {
            m_EnragePoint = kLaunchers;
            OnChangeEnrage();
        }
    }
    if (m_EnragePoint == kLaunchers && AllDestroyed(m_MissileGuns)) {
        m_EnragePoint = kEyes;
        OnChangeEnrage();
    }
    if (m_EnragePoint == kEyes) {
        if (!LiveEyes().empty()) return;
        m_EnragePoint = kGone;
    }
    OnCheckDead();
}

// Looks at the parts themselves and not at the stage, so death needs every gun, launcher and eye
// gone.
void Boss3::OnCheckDead() {
    const bool isArmed = IsAlive(m_WeaponCenterGun) || !AllDestroyed(m_SideGuns) || !AllDestroyed(m_MissileGuns);
    if (!isArmed && LiveEyes().empty()) StartDying();
}

void Boss3::OnChangeEnrage() {
    if (m_EnragePoint == kGuns) {
        MakeTarget(m_WeaponCenterGun, 30);
        for (const Ref<MainPart>& gun : m_SideGuns) MakeTarget(gun, 40);
    } else if (m_EnragePoint == kLaunchers) {
        for (const Ref<MainPart>& launcher : m_MissileGuns) {
            MakeTarget(launcher, 30);
            HalveReload(*launcher);
        }
        // The eyes join in together with the launchers; the kEyes stage only speeds up those that
        // are left.
        for (const Ref<Enemy121>& eye : LiveEyes()) {
            eye->WakeUp();
            if (eye->m_Image) eye->m_Image->SetOrder(30);
        }
    } else if (m_EnragePoint == kEyes) {
        for (const Ref<Enemy121>& eye : LiveEyes()) eye->SpeedUp();
    }
}

void Boss3::OnWeaponRunning() {
    if (IsHoldingFire || !IsReadyToShoot()) return;
    // One eye still shooting holds back the whole loop below, reloading included.
    for (const Ref<Enemy121>& eye : LiveEyes()) {
        if (!eye->IsFinishedShoot()) return;
    }
    for (const Ref<MainPart>& gun : m_MainParts) {
        gun->OnReloading();
        if (!gun->IsReadyToShoot()) continue;
        if (std::ranges::find(m_MissileGuns, gun) == m_MissileGuns.end()) {
            Fire();
        } else if (!m_StateMachine.isInState(Boss3MissileState::Instance())) {
            ChangeState(Boss3MissileState::Instance());
        }
    }
}

void Boss3::OnStartMissileState() {
    m_MissileState = Salvo::Warning;
    m_CountdownMissileTime = kSalvoWarning;
    StopFire();
    for (const Ref<MainPart>& launcher : m_MissileGuns) launcher->PlayPrefireEffect();
    for (const Ref<Enemy121>& eye : LiveEyes()) eye->StopFire();
}

// One countdown serves both phases: 3 seconds of warning, the launch, then 2 seconds of pause. The
// Launched check comes before the launch, so the second time it runs out the boss returns to its
// previous state.
void Boss3::OnShootingMissileState() {
    m_CountdownMissileTime -= Time::Delta();
    if (m_CountdownMissileTime > 0) return;
    if (m_MissileState == Salvo::Launched) {
        m_StateMachine.RevertToPreviousState();
        return;
    }
    for (const Ref<MainPart>& launcher : m_MissileGuns) {
        // Entering the state stopped all fire, so each launcher is released before it is told to
        // fire.
        launcher->ResumeFire();
        launcher->Fire();
    }
    m_MissileState = Salvo::Launched;
    m_CountdownMissileTime = kSalvoPause;
}

void Boss3::OnExitMissileState() {
    ResumeFire();
    for (const Ref<Enemy121>& eye : LiveEyes()) eye->ResumeFire();
}

}  // namespace q7
