#include "app/Game.h"

#include <filesystem>

#include "battle/Components.h"
#include "bosses/Components.h"
#include "combat/Components.h"
#include "core/Components.h"
#include "data/Components.h"
#include "enemies/Components.h"
#include "menus/Components.h"
#include "progression/Components.h"
#include "services/Components.h"

namespace q7 {

std::unique_ptr<Engine> MakeGameEngine(PlatformServices services, uint64_t seed) {
    const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    auto engine = std::make_unique<Engine>(EngineOptions{
        .assetFolder = (build / Q7_PROJECT_FROM_BUILD / "assets").lexically_normal(),
        .bakedFolder = build / "baked",
        .services = std::move(services),
        .seed = seed,
    });
    for (const auto registerFolder :
         {RegisterCoreComponents, RegisterDataComponents, RegisterCombatComponents, RegisterBattleComponents,
          RegisterEnemiesComponents, RegisterBossesComponents, RegisterMenusComponents, RegisterProgressionComponents,
          RegisterServicesComponents}) {
        registerFolder(Engine::Components());
    }
    return engine;
}

}  // namespace q7
