/// Plays the two music tracks and every effect, as the player's settings allow. No sound has a position.
#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"

namespace q7 {

class AudioSource;

class SoundManager : public Component {
public:
    static Ref<SoundManager> Instance();
    void Describe(Fields& fields) override;
    void OnCreate() override;

    bool IsSoundOn() const;
    bool IsMusicOn() const;

    /// With music off a track plays silently, so that switching it on is heard at once.
    void PlayMenuBG() { PlayMusic(*m_MenuBG); }
    void PlayIngameBG() { PlayMusic(*m_IngameBG); }
    void PauseMenuBG() { PauseMusic(*m_MenuBG); }
    void PauseIngameBG() { PauseMusic(*m_IngameBG); }
    void StopMenuBG();
    void StopIngameBG();
    void StopAllBackgroundSound();

    void PlayButtonClick() { PlayEffect(m_ButtonClick); }
    void PlayShootingSound(int fighterID);
    /// The main gun's rapid fire.
    void PlayMySoundShootingPlayer();
    void PlayExplosionFx(int size) { PlayEffect(GetExplosionFx(size)); }
    void PlaySelectMapEffect() { PlayEffect(m_SelectMapFx); }
    void PlayMissonStart() { PlayEffect(m_missionStart); }
    void PlayMissonComplete() { PlayEffect(m_missionComplete); }
    void PlaySuperBooterSkill() { PlayEffect(m_supperbooterSkill); }
    void PlayBossWarning() { PlayEffect(m_bosswarning); }
    void PlayGetItemFx() { PlayEffect(m_GetItemFx); }
    void PlayGetGoldFx() { PlayEffect(m_GetGoldFx); }
    void PlayGetPowerUpFx() { PlayEffect(m_GetPowerUpFx); }
    void PlayGetTopRankingUpFx() { PlayEffect(m_GetTopRankingUpFx); }

    /// Ids and sizes count from 1; any other gives no clip.
    SoundClip GetShootingSoundByFighterID(int fighterID) const;
    SoundClip GetExplosionFx(int size) const;

    Ref<AudioSource> m_IngameBG, m_MenuBG;
    /// Carries the one-shots.
    Ref<AudioSource> m_Effects;
    bool IsLockSound = false;

private:
    struct Played {
        SoundClip clip;
        float time;
    };

    void PlayMusic(AudioSource& source) const;
    void PauseMusic(AudioSource& source) const;
    void PlayEffect(SoundClip clip, float volume = 1);
    void OnMusicChange();
    float MusicVolume() const { return IsMusicOn() ? m_MaxBGVolume : 0; }

    std::vector<SoundClip> m_ShootingFxes, m_ExplosionFxes;
    SoundClip m_SelectMapFx, m_ButtonClick, m_GetItemFx, m_GetGoldFx, m_GetPowerUpFx, m_GetTopRankingUpFx;
    SoundClip m_missionStart, m_missionComplete, m_supperbooterSkill, m_bosswarning;
    float m_MaxBGVolume = 0.5f;
    std::vector<Played> m_LastPlayed;
};

}  // namespace q7
