/*
 * Lets callers register the battle's components without including their headers.
 */
#pragma once

namespace q7 {

class ComponentRegistry;

void RegisterBattleComponents(ComponentRegistry& registry);

}  // namespace q7
