#include "engine/platform/Application.h"

#include <SDL.h>

#include "engine/base/EngineLocal.h"
#include "engine/scene/Project.h"

namespace q7::Application {
namespace {

struct Run {
    bool quitting = false;
};

/// The first device that can rumble. SDL closes it when it shuts down.
struct Buzzer {
    Buzzer() {
        if (!SDL_WasInit(SDL_INIT_HAPTIC) || SDL_NumHaptics() <= 0) return;
        haptic = SDL_HapticOpen(0);
        if (haptic && SDL_HapticRumbleInit(haptic) != 0) haptic = nullptr;
    }

    SDL_Haptic* haptic = nullptr;
};

}  // namespace

void Quit() {
    EngineLocal<Run>().quitting = true;
}

bool IsQuitting() {
    return EngineLocal<Run>().quitting;
}

const std::string& Identifier() {
    return Project::Get().identifier;
}

const std::string& Version() {
    return Project::Get().version;
}

void Vibrate() {
    constexpr float kStrength = 0.7f;
    constexpr Uint32 kMilliseconds = 120;
    if (SDL_Haptic* haptic = EngineLocal<Buzzer>().haptic) SDL_HapticRumblePlay(haptic, kStrength, kMilliseconds);
}

void KeepScreenAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace q7::Application
