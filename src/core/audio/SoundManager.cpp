/*
 * Plays music on two sources and one-shot effects on a third, asking GameManager for the player's
 * settings at the time of each call, so GameManager must exist by then. One-shots go through
 * PlayEffect, which holds the lock, the setting and the repeat limit. The main gun uses the pooled
 * sources of Sound instead. Music is muted through its volume, which the MusicChange event
 * refreshes.
 */
#include "core/audio/SoundManager.h"

#include "core/audio/Sound.h"
#include "core/flow/GameManager.h"
#include "core/framework/EventManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Fields.h"

namespace q7 {
namespace {

Ref<SoundManager> instance;

constexpr float kShotVolume = 0.5f;
/// Copies of one clip that start closer together than this are heard as one, only louder, and soon clip.
constexpr float kShortestRepeat = 0.045f;

// Turns a number from 1 into an index from 0: with three clips, 1 to 3 give clips[0] to clips[2],
// while 0 or 4 gives an empty clip, which PlayEffect drops.
SoundClip Numbered(const std::vector<SoundClip>& clips, int number) {
    return number >= 1 && number <= std::ssize(clips) ? clips[number - 1] : SoundClip();
}

}  // namespace

Ref<SoundManager> SoundManager::Instance() {
    return instance;
}

void SoundManager::Describe(Fields& fields) {
    fields("m_ShootingFxes", m_ShootingFxes);
    fields("m_ExplosionFxes", m_ExplosionFxes);
    fields("m_SelectMapFx", m_SelectMapFx);
    fields("m_ButtonClick", m_ButtonClick);
    fields("m_GetItemFx", m_GetItemFx);
    fields("m_GetGoldFx", m_GetGoldFx);
    fields("m_GetPowerUpFx", m_GetPowerUpFx);
    fields("m_GetTopRankingUpFx", m_GetTopRankingUpFx);
    fields("m_missionStart", m_missionStart);
    fields("m_missionComplete", m_missionComplete);
    fields("m_supperbooterSkill", m_supperbooterSkill);
    fields("m_bosswarning", m_bosswarning);
    fields("m_IngameBG", m_IngameBG);
    fields("m_MenuBG", m_MenuBG);
    fields("m_Effects", m_Effects);
    fields("m_MaxBGVolume", m_MaxBGVolume);
}

void SoundManager::OnCreate() {
    instance = this;
    Self().MakePersistent();
    EventManager::StartListening("MusicChange", {this, &SoundManager::OnMusicChange});
}

bool SoundManager::IsSoundOn() const {
    return GameManager::Instance()->GetSoundState() == 1;
}

bool SoundManager::IsMusicOn() const {
    return GameManager::Instance()->GetMusicState() == 1;
}

void SoundManager::PlayMusic(AudioSource& source) const {
    // The volume is set before the start, so that a track started with music off is silent from
    // its first moment.
    source.SetVolume(MusicVolume());
    source.Play();
}

void SoundManager::PauseMusic(AudioSource& source) const {
    if (IsMusicOn() && !IsLockSound) source.Pause();
}

void SoundManager::StopMenuBG() {
    m_MenuBG->Stop();
}

void SoundManager::StopIngameBG() {
    m_IngameBG->Stop();
}

void SoundManager::StopAllBackgroundSound() {
    StopIngameBG();
    StopMenuBG();
}

void SoundManager::OnMusicChange() {
    m_IngameBG->SetVolume(MusicVolume());
    m_MenuBG->SetVolume(MusicVolume());
}

SoundClip SoundManager::GetShootingSoundByFighterID(int fighterID) const {
    return Numbered(m_ShootingFxes, fighterID);
}

SoundClip SoundManager::GetExplosionFx(int size) const {
    return Numbered(m_ExplosionFxes, size);
}

void SoundManager::PlayShootingSound(int fighterID) {
    PlayEffect(GetShootingSoundByFighterID(fighterID), kShotVolume);
}

void SoundManager::PlayMySoundShootingPlayer() {
    // Index 0 is the first clip in Sound's SoundFXMulty. Sound also checks its own SoundSfx, and
    // its limit is the number of sources, not the time between shots.
    if (const Ref<Sound> pooled = Sound::Instance(); pooled && IsSoundOn() && !IsLockSound) pooled->PlaySoundFXLoop(0);
}

void SoundManager::PlayEffect(SoundClip clip, float volume) {
    if (!clip || IsLockSound || !IsSoundOn()) return;
    // Unscaled time keeps the gap the same when the game runs slowed or stands still.
    const float now = Time::UnscaledNow();
    const auto last = std::ranges::find(m_LastPlayed, clip, &Played::clip);
    if (last == m_LastPlayed.end()) {
        // One entry for each distinct clip, so the list stops growing once all clips in use have
        // been heard.
        m_LastPlayed.push_back({clip, now});
    } else if (now - last->time >= kShortestRepeat) {
        last->time = now;
    } else {
        // A dropped call leaves the time alone. With calls at 0, 0.03 and 0.06 s the second is
        // dropped and the third plays, as 0.06 is measured from 0. Renewing the time here would
        // silence a steady stream of calls for as long as it lasts.
        return;
    }
    m_Effects->PlayOneShot(clip, volume);
}

}  // namespace q7
