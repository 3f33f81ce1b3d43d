/// Makes the components of ads, offers and social screens known to templates.
#pragma once

namespace q7 {

class ComponentRegistry;

void RegisterServicesComponents(ComponentRegistry& registry);

}  // namespace q7
