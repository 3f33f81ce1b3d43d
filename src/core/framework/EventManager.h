/// Broadcasts change notices by name. An event carries nothing: a listener reads the new state for itself.
#pragma once

#include "engine/base/Strings.h"
#include "engine/scene/Component.h"

namespace q7 {

class EventManager : public Component {
public:
    static Ref<EventManager> Instance();

    /// Listeners run in the order added, twice if added twice, and are skipped once their owner is gone.
    static void StartListening(std::string_view eventName, Callback listener);
    /// Removes every registration of a method. A lambda cannot be removed.
    static void StopListening(std::string_view eventName, const Callback& listener);
    static void TriggerEvent(std::string_view eventName);

private:
    static Event<>* Find(std::string_view eventName);

    StringMap<Event<>> eventDictionary;
};

}  // namespace q7
