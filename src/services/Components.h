#pragma once

namespace q7 {

class ComponentRegistry;

void RegisterServicesComponents(ComponentRegistry& registry);

}  // namespace q7
