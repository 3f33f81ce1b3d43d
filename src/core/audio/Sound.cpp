/*
 * Plays effects and background tracks through sources that exist before the first call. The play
 * calls ask Idle for a source that is there and not busy, so a bad index ends as quietly as a busy
 * source. OnCreate must run before PlaySoundFXLoop, because it builds the voices that call
 * searches.
 */
#include "core/audio/Sound.h"

#include "engine/scene/Fields.h"

namespace q7 {
namespace {

Ref<Sound> instance;

constexpr float kEffectDelay = 0.5f;

/// None if there is no such source, or it is busy.
Ref<AudioSource> Idle(const std::vector<Ref<AudioSource>>& sources, int index) {
    return index >= 0 && index < std::ssize(sources) && !sources[index]->IsPlaying() ? sources[index] : nullptr;
}

}  // namespace

Ref<Sound> Sound::Instance() {
    return instance;
}

void Sound::Describe(Fields& fields) {
    fields("SoundFXMulty", SoundFXMulty);
    fields("SoundFXSingle", SoundFXSingle);
    fields("SoundBG", SoundBG);
}

void Sound::OnCreate() {
    instance = this;
    for (const SoundClip& clip : SoundFXMulty) {
        // The voices of one clip lie side by side: clip 2 owns 2 * 18 + 0 to 2 * 18 + 17, that is
        // 36 to 53. PlaySoundFXLoop counts on this order.
        for (int i = 0; i < MAXFXLOOP; ++i) {
            const Ref<SceneObject> voice = SceneObject::Create(clip.Name());
            voice->SetParent(this);
            SourceFXLoop.emplace_back(voice->AddComponent<AudioSource>())->clip = clip;
        }
    }
}

void Sound::PlaySoundFXLoop(int index) {
    if (!SoundSfx) return;
    for (int i = 0; i < MAXFXLOOP; ++i) {
        if (const Ref<AudioSource> source = Idle(SourceFXLoop, index * MAXFXLOOP + i)) return source->Play();
    }
}

void Sound::PlaySoundFX(int index) {
    if (!SoundSfx) return;
    // Stopping first also frees the wanted source, so an effect that is still playing starts again
    // instead of being refused as busy.
    SoundSFXALLStop();
    if (const Ref<AudioSource> source = Idle(SoundFXSingle, index)) source->Play();
}

void Sound::PlaySoundFXDelayTime(int index) {
    const auto play = [this, index] {
        // The switch is read when the delay ends, not when the call is made. Other effects play
        // on.
        if (const Ref<AudioSource> source = Idle(SoundFXSingle, index); source && SoundSfx) source->Play();
    };
    CallAfter(kEffectDelay, {this, play});
}

void Sound::SoundSFXALLStop() {
    for (const Ref<AudioSource>& source : SoundFXSingle) source->Stop();
}

void Sound::PlaySoundBG(int index) {
    const Ref<AudioSource> source = Idle(SoundBG, index);
    if (!source || !SoundMusic) return;
    // Only after the checks: a bad index, or the track that is already playing, leaves the music
    // as it is.
    SoundBGALLStop();
    source->Play();
}

void Sound::SoundBGStop(int index) {
    if (index >= 0 && index < std::ssize(SoundBG)) SoundBG[index]->Stop();
}

void Sound::SoundBGALLStop() {
    for (const Ref<AudioSource>& source : SoundBG) source->Stop();
}

}  // namespace q7
