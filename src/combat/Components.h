/*
 * Declares the one call that registers the combat components; the registry is passed by reference,
 * so a forward declaration is enough.
 */
#pragma once

namespace q7 {

class ComponentRegistry;

void RegisterCombatComponents(ComponentRegistry& registry);

}  // namespace q7
