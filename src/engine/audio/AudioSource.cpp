/*
 * Plays effects and music through SDL_mixer and records which source last used each channel and
 * the music stream. Play and PlayOneShot write these shared records; stopping, pausing and volume
 * changes read them to reach only their own source's sounds. A channel's record stays after its
 * sound has ended, so it counts only while the mixer reports the channel in use.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundData.h"
#include "engine/base/EngineLocal.h"
#include "engine/scene/Fields.h"

namespace q7 {
namespace {

/// More of one effect at once would only be louder, and could clip.
constexpr int kMaxVoicesOfOneSound = 3;

struct Voice {
    Ref<AudioSource> source;
    const SoundData* sound = nullptr;
    // Kept so that SetVolume can work out a one-shot's loudness again: source volume 0.5 and scale
    // 0.5 give 0.25, or 32 of the mixer's 128.
    float volumeScale = 1;
    int frame = 0;
};

/// Who last used each of the mixer's channels, and its music stream.
struct Voices {
    std::array<Voice, Mixer::kChannels> channels;
    Ref<AudioSource> music;
};

int MixerVolume(float volume) {
    return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

bool HasMusic(const AudioSource* source) {
    // Once another source starts music this turns false for the former one, whose Stop then leaves
    // the new piece alone.
    return Mixer::IsOpen() && EngineLocal<Voices>().music.Get() == source;
}

template <class Action>
void ForEachChannel(const AudioSource* source, Action action) {
    for (int channel = 0; Mixer::IsOpen() && channel < Mixer::kChannels; ++channel) {
        const Voice& voice = EngineLocal<Voices>().channels[channel];
        // Mix_Playing also counts paused channels, which is how Resume finds them and why
        // IsPlaying asks Mix_Paused as well.
        if (voice.source.Get() == source && Mix_Playing(channel) != 0) action(channel, voice);
    }
}

/// A free channel, or the oldest that plays this sound if it has too many. -1 if the sound is better dropped.
int ChannelFor(const SoundData& sound) {
    const auto& voices = EngineLocal<Voices>().channels;
    int free = -1;
    int oldest = -1;
    int count = 0;
    for (int channel = 0; channel < Mixer::kChannels; ++channel) {
        if (Mix_Playing(channel) == 0) {
            free = channel;
        } else if (voices[channel].sound == &sound) {
            // The same sound has already started in this frame, so a second would only add
            // loudness.
            if (voices[channel].frame == Time::FrameCount()) return -1;
            // The first match sets oldest before it is used as an index.
            if (++count == 1 || voices[channel].frame < voices[oldest].frame) oldest = channel;
        }
    }
    // With voices from frames 10, 20 and 30, a fourth takes the channel of frame 10. If no channel
    // is free, a sound replaces its own oldest voice, or is dropped if it has none.
    return count >= kMaxVoicesOfOneSound || free < 0 ? oldest : free;
}

void PlayEffect(AudioSource& source, SoundData& sound, float volumeScale, bool loop) {
    sound.Load();
    const int channel = sound.effect ? ChannelFor(sound) : -1;
    if (channel < 0) return;
    EngineLocal<Voices>().channels[channel] = {source, &sound, volumeScale, Time::FrameCount()};
    // Set before the sound starts, as the channel still has the volume of its last use.
    Mix_Volume(channel, MixerVolume(source.Volume() * volumeScale));
    Mix_PlayChannel(channel, sound.effect.get(), loop ? -1 : 0);
}

}  // namespace

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("loop", loop);
    fields("volume", m_Volume);
    fields("playOnEnable", m_PlayOnEnable);
}

void AudioSource::OnEnable() {
    if (m_PlayOnEnable) Play();
}

void AudioSource::Play() {
    // Halts this source's one-shots too, since they are recorded under the same source.
    Stop();
    if (!clip) return;
    // Set before loading, so that a loop counts as playing even if nothing can be heard.
    m_State = loop ? State::Looping : State::Idle;
    SoundData& sound = *clip.Data();
    if (!sound.isMusic) return PlayEffect(*this, sound, 1, loop);
    sound.Load();
    if (!sound.music) return;
    EngineLocal<Voices>().music = this;
    Mix_VolumeMusic(MixerVolume(m_Volume));
    // Mix_PlayMusic counts plays and Mix_PlayChannel counts repeats, so 1 here means once, like 0
    // there.
    Mix_PlayMusic(sound.music.get(), loop ? -1 : 1);
    // The music stream is shared, and an earlier piece may have left it paused.
    Mix_ResumeMusic();
}

void AudioSource::PlayOneShot(SoundClip sound, float volumeScale) {
    if (sound) PlayEffect(*this, *sound.Data(), volumeScale, false);
}

void AudioSource::Stop() {
    m_State = State::Idle;
    if (HasMusic(this)) Mix_HaltMusic();
    ForEachChannel(this, [](int channel, const Voice&) { Mix_HaltChannel(channel); });
}

void AudioSource::Pause() {
    if (m_State == State::Looping) m_State = State::PausedLoop;
    if (HasMusic(this)) Mix_PauseMusic();
    ForEachChannel(this, [](int channel, const Voice&) { Mix_Pause(channel); });
}

void AudioSource::Resume() {
    if (m_State == State::PausedLoop) m_State = State::Looping;
    if (HasMusic(this)) Mix_ResumeMusic();
    ForEachChannel(this, [](int channel, const Voice&) { Mix_Resume(channel); });
}

bool AudioSource::IsPlaying() const {
    // For a loop the state alone decides, even if another sound's start has taken its channel.
    bool playing = m_State == State::Looping || (HasMusic(this) && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0);
    ForEachChannel(this, [&](int channel, const Voice&) { playing = playing || Mix_Paused(channel) == 0; });
    return playing;
}

void AudioSource::SetVolume(float volume) {
    m_Volume = Clamp01(volume);
    if (HasMusic(this)) Mix_VolumeMusic(MixerVolume(m_Volume));
    ForEachChannel(
        this, [&](int channel, const Voice& voice) { Mix_Volume(channel, MixerVolume(m_Volume * voice.volumeScale)); });
}

}  // namespace q7
