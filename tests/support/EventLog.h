#pragma once

#include <string>
#include <vector>

#include "core/framework/EventManager.h"

namespace q7 {

/// Notes the named events raised while it lives, in order.
struct EventLog : Tracked {
    explicit EventLog(std::initializer_list<const char*> names) {
        for (const char* name : names)
            EventManager::StartListening(name, {this, [this, name] { heard.emplace_back(name); }});
    }

    std::vector<std::string> heard;
};

}  // namespace q7
