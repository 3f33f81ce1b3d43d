/// Puts the game on the engine.
#pragma once

#include <memory>

#include "engine/Engine.h"

namespace q7 {

inline constexpr const char* kFirstScene = "Boot";

/// An engine that knows the game's components and has found its assets. No scene is open yet.
std::unique_ptr<Engine> MakeGameEngine(PlatformServices services, uint64_t seed);

}  // namespace q7
