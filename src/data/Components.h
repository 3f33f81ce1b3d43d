/// The components of this folder that templates may name.
#pragma once

namespace q7 {

class ComponentRegistry;

void RegisterDataComponents(ComponentRegistry& registry);

}  // namespace q7
