/// The enemy kinds that only templates name. Each family lives in one source file and registers itself.
#pragma once

namespace q7 {

class ComponentRegistry;

void RegisterPathFlyers(ComponentRegistry& registry);
void RegisterLatePathFlyers(ComponentRegistry& registry);
void RegisterShieldedFlyers(ComponentRegistry& registry);
void RegisterTurrets(ComponentRegistry& registry);
void RegisterHoverers(ComponentRegistry& registry);
void RegisterDescenders(ComponentRegistry& registry);
void RegisterGunships(ComponentRegistry& registry);
void RegisterFighters(ComponentRegistry& registry);

}  // namespace q7
