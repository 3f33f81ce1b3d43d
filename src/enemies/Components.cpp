#include "enemies/Components.h"

#include "engine/scene/ComponentRegistry.h"

namespace q7 {

void RegisterEnemiesComponents(ComponentRegistry& registry) {
    registry.Add<>();
}

}  // namespace q7
