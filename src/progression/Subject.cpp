#include "progression/Subject.h"

#include <algorithm>

namespace q7 {

void Subject::removeObserver(const Observer& observer) {
    const auto found = std::ranges::find(observers, &observer);
    if (found != observers.end()) observers.erase(found);
}

void Subject::Notify(MissionTargetID id, const std::string& info) {
    // By index and up to the count on entry: an observer added or removed on the way must not invalidate the walk.
    const size_t count = observers.size();
    for (size_t i = 0; i < count && i < observers.size(); ++i) observers[i]->onNotify(id, info);
}

}  // namespace q7
