/*
 * Opens one stereo output and remembers whether that worked, which sound loading checks before it
 * reads a file.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <utility>

#include "engine/base/Log.h"

namespace q7::Mixer {
namespace {

bool isOpen = false;

}  // namespace

void Open() {
    constexpr int kSampleRate = 44100;
    constexpr int kBufferSamples = 1024;
    isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
    if (!isOpen) return Log::Warning("Playing without sound: {}", SDL_GetError());
    Mix_AllocateChannels(kChannels);
}

void Close() {
    // The exchange clears the flag as it reads it, so a second call does not close the device
    // again.
    if (std::exchange(isOpen, false)) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool IsOpen() {
    return isOpen;
}

}  // namespace q7::Mixer
