/*
 * Locates the game's data and builds an engine that knows the game's component types. The folders
 * are worked out from the running program's own path, with the build layout tried before the
 * installed one. MakeGameEngine hands them to the engine, fills the component registry and then
 * reads the project settings once, so that missing folders or damaged settings throw before the
 * caller gets an engine.
 */
#include "app/Game.h"

#include <filesystem>
#include <stdexcept>

#include "battle/Components.h"
#include "bosses/Components.h"
#include "combat/Components.h"
#include "core/Components.h"
#include "data/Components.h"
#include "enemies/Components.h"
#include "engine/scene/Project.h"
#include "menus/Components.h"
#include "progression/Components.h"
#include "services/Components.h"

namespace q7 {

GameFolders FindGameFolders(const std::filesystem::path& programFolder) {
    namespace fs = std::filesystem;
    // With an error code, is_directory answers false for a path it can't examine instead of
    // throwing, so the search goes on to the next layout.
    std::error_code ignored;
    // Only the build folder has the bake beside the program, so an install into the source tree is not mistaken for it.
    if (fs::is_directory(programFolder / "baked", ignored)) {
        // This resolves ".." in the text alone, without following links: /a/build/../assets
        // becomes /a/assets.
        const fs::path assets = (programFolder / Q7_PROJECT_FROM_BUILD / "assets").lexically_normal();
        if (fs::is_directory(assets, ignored)) return {assets, programFolder / "baked"};
    }
    const fs::path installed = (programFolder / Q7_DATA_FROM_PROGRAM).lexically_normal();
    if (!fs::is_directory(installed / "assets", ignored) || !fs::is_directory(installed / "baked", ignored)) {
        throw std::runtime_error(
            fmt::format("the game's data is neither beside {} nor in {}", programFolder.string(), installed.string()));
    }
    return {installed / "assets", installed / "baked"};
}

GameFolders FindGameFolders() {
    // On Linux this link names the running executable, so the working directory has no influence.
    // read_symlink throws if it can't be read.
    return FindGameFolders(std::filesystem::read_symlink("/proc/self/exe").parent_path());
}

std::unique_ptr<Engine> MakeGameEngine(PlatformServices services, uint64_t seed) {
    const GameFolders folders = FindGameFolders();
    auto engine = std::make_unique<Engine>(EngineOptions{
        .assetFolder = folders.assets,
        .bakedFolder = folders.baked,
        .services = std::move(services),
        .seed = seed,
    });
    // A new group of components needs its function in this list, or its types never reach the
    // registry through here.
    for (const auto registerFolder :
         {RegisterCoreComponents, RegisterDataComponents, RegisterCombatComponents, RegisterBattleComponents,
          RegisterEnemiesComponents, RegisterBossesComponents, RegisterMenusComponents, RegisterProgressionComponents,
          RegisterServicesComponents}) {
        registerFolder(Engine::Components());
    }
    // Before anything is shown: whatever reads it later would only fail with a reason that names no file.
    try {
        Project::Get();
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("the game's data is damaged: {}. Installing the game again mends it.", error.what()));
    }
    return engine;
}

}  // namespace q7
