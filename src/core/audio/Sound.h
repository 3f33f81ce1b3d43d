/// A sound player that keeps several sources for an effect, so that it can overlap itself up to a limit. It plays the
/// main gun's rapid fire. An index out of range plays nothing.
#pragma once

#include "engine/audio/AudioSource.h"

namespace q7 {

class Sound : public Component {
public:
    static constexpr int MAXFXLOOP = 18;

    static Ref<Sound> Instance();
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// On the first idle source of that effect; dropped when all are busy.
    void PlaySoundFXLoop(int index);

    /// Single effects cut each other off.
    void PlaySoundFX(int index);
    void PlaySoundRight() { PlaySoundFX(Random::Range(0, 6)); }
    void PlaySoundWrong() { PlaySoundFX(Random::Range(6, 13)); }
    void PlaySoundTiep() { PlaySoundFX(Random::Range(13, 18)); }
    /// After half a second, unless it is playing by then.
    void PlaySoundFXDelayTime(int index);
    void SoundSFXALLStop();

    void PlaySoundBG(int index);
    void SoundBGStop(int index);
    void SoundBGALLStop();

    bool SoundMusic = true;
    bool SoundSfx = true;

private:
    std::vector<SoundClip> SoundFXMulty;
    /// MAXFXLOOP for each clip of SoundFXMulty.
    std::vector<Ref<AudioSource>> SourceFXLoop;
    std::vector<Ref<AudioSource>> SoundFXSingle;
    std::vector<Ref<AudioSource>> SoundBG;
};

}  // namespace q7
