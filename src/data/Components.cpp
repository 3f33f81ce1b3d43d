#include "data/Components.h"

#include "engine/scene/ComponentRegistry.h"

namespace q7 {

void RegisterDataComponents(ComponentRegistry& registry) {
    registry.Add<>();
}

}  // namespace q7
