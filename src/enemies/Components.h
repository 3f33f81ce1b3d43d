/*
 * Declares the registration entry point; the registry is only forward declared.
 */
#pragma once

namespace q7 {

class ComponentRegistry;

void RegisterEnemiesComponents(ComponentRegistry& registry);

}  // namespace q7
