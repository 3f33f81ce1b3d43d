/// Enemy patterns that fire one bullet after another. Only templates name them.
#pragma once

namespace q7 {

class ComponentRegistry;

void RegisterEnemyStreams(ComponentRegistry& registry);

}  // namespace q7
