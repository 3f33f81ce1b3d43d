/*
 * Adds one component type, ProfileManager, to the registry it is given.
 */
#include "data/Components.h"

#include "data/profile/ProfileManager.h"
#include "engine/scene/ComponentRegistry.h"

namespace q7 {

void RegisterDataComponents(ComponentRegistry& registry) {
    registry.Add<ProfileManager>();
}

}  // namespace q7
