#include "progression/Components.h"

#include "engine/scene/ComponentRegistry.h"

namespace q7 {

void RegisterProgressionComponents(ComponentRegistry& registry) {
    registry.Add<>();
}

}  // namespace q7
