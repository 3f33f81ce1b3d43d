/*
 * Declares the call that registers the boss components with a registry.
 */
#pragma once

namespace q7 {

class ComponentRegistry;

void RegisterBossesComponents(ComponentRegistry& registry);

}  // namespace q7
