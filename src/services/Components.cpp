#include "services/Components.h"

#include "engine/scene/ComponentRegistry.h"

namespace q7 {

void RegisterServicesComponents(ComponentRegistry& registry) {
    registry.Add<>();
}

}  // namespace q7
