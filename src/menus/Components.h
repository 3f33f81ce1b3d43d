/// Makes the menus' components known to templates.
#pragma once

namespace q7 {

class ComponentRegistry;

void RegisterMenusComponents(ComponentRegistry& registry);

}  // namespace q7
