#include "engine/platform/Application.h"

#include <SDL.h>

#include "engine/base/EngineLocal.h"
#include "engine/scene/Project.h"

namespace q7::Application {
namespace {

struct Run {
    bool quitting = false;
};

/// Set by a window on a display, which outlives the games played in it.
bool& VibrationAllowed() {
    static bool allowed = false;
    return allowed;
}

/// The first device that can rumble. SDL closes it when it shuts down. Looking for one loads the system's device
/// library and lists every input device, so it waits until the game first buzzes.
struct Buzzer {
    Buzzer() {
        if (!VibrationAllowed() || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() <= 0) return;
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

void AllowVibration(bool allowed) {
    VibrationAllowed() = allowed;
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
