/// How progress in play reaches missions, quests and achievements.
#pragma once

#include <string>
#include <vector>

#include "data/MissionTargetID.h"

namespace q7 {

/// Hears progress notifications and decides for itself which of them count.
class Observer {
public:
    virtual ~Observer() = default;
    virtual void onNotify(MissionTargetID id, const std::string& info) = 0;
};

/// Hands every notification to its observers, in order. It does not own them, and they must not add or remove
/// observers while they are being notified.
class Subject {
public:
    virtual ~Subject() = default;

    void addObserver(Observer& observer) { observers.push_back(&observer); }
    void removeObserver(const Observer& observer);
    void clearObserver() { observers.clear(); }
    virtual void Notify(MissionTargetID id, const std::string& info);
    virtual bool AnyToClaim() { return false; }

protected:
    std::vector<Observer*> observers;
};

}  // namespace q7
