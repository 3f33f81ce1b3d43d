/// Puts the game on the engine.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/Engine.h"

namespace q7 {

inline constexpr const char* kFirstScene = "Boot";
/// The name of the desktop entry and of the installed icons, without their endings, which the window is known by.
inline constexpr const char* kAppId = "com.vornelcraft.quellan7";
/// The window's icon in the baked folder, from the drawing of the installed icons.
inline constexpr const char* kWindowIcon = "icon.png";

/// Where the game's templates and tables lie, and its baked art and sound.
struct GameFolders {
    std::filesystem::path assets;
    std::filesystem::path baked;
};

/// The data of a program that stands in `programFolder`: beside it when that is the build folder, else where the
/// install put it relative to the program, so that an installed tree can be moved. Throws when neither is there.
GameFolders FindGameFolders(const std::filesystem::path& programFolder);
/// The data of this program.
GameFolders FindGameFolders();

/// An engine that knows the game's components and has found its assets. No scene is open yet. Throws, naming the file
/// and where in it, if the project's settings are damaged.
std::unique_ptr<Engine> MakeGameEngine(PlatformServices services, uint64_t seed);

}  // namespace q7
