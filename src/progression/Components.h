/// The components of this folder that templates may name.
#pragma once

namespace q7 {

class ComponentRegistry;

void RegisterProgressionComponents(ComponentRegistry& registry);

}  // namespace q7
