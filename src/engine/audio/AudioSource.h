/// Plays one clip, perhaps looping, and any number of one-shots over it. Stop, pause and volume touch only this source.
#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"

namespace q7 {

/// Fields: clip, loop, volume, playOnEnable. One piece of music sounds at a time: the latest to be played. Without a
/// sound card a source keeps its state and stays silent.
class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// From the start.
    void Play();
    void PlayOneShot(SoundClip sound, float volumeScale = 1);
    void Stop();
    void Pause();
    void Resume();
    /// The clip or a one-shot is sounding.
    bool IsPlaying() const;

    float Volume() const { return m_Volume; }
    void SetVolume(float volume);

    SoundClip clip;
    bool loop = false;

private:
    /// A loop counts as playing even where nothing can be heard.
    enum class State { Idle, Looping, PausedLoop };

    State m_State = State::Idle;
    float m_Volume = 1;
    bool m_PlayOnEnable = false;
};

}  // namespace q7
