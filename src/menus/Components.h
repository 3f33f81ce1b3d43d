#pragma once

namespace q7 {

class ComponentRegistry;

void RegisterMenusComponents(ComponentRegistry& registry);

}  // namespace q7
