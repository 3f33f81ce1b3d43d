#include "progression/Subject.h"

#include <algorithm>

namespace q7 {

void Subject::removeObserver(const Observer& observer) {
    const auto found = std::ranges::find(observers, &observer);
    if (found != observers.end()) observers.erase(found);
}

void Subject::Notify(MissionTargetID id, const std::string& info) {
    for (Observer* observer : observers) observer->onNotify(id, info);
}

}  // namespace q7
