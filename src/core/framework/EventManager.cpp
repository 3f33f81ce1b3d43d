/*
 * Keeps one event per name in a hub component that is looked up in the scene and then cached.
 * Stopping and triggering go through Find, so they do nothing for a name nobody has listened to.
 */
#include "core/framework/EventManager.h"

#include "engine/scene/Scenes.h"

namespace q7 {
namespace {

Ref<EventManager> eventManager;

}  // namespace

Ref<EventManager> EventManager::Instance() {
    if (!eventManager) eventManager = Scenes::FindComponent<EventManager>();
    return eventManager;
}

void EventManager::StartListening(std::string_view eventName, Callback listener) {
    // The first listener creates the event. The scene must hold a hub by now.
    Instance()->eventDictionary[std::string(eventName)].Add(std::move(listener));
}

void EventManager::StopListening(std::string_view eventName, const Callback& listener) {
    if (Event<>* event = Find(eventName)) event->Remove(listener);
}

void EventManager::TriggerEvent(std::string_view eventName) {
    if (Event<>* event = Find(eventName)) (*event)();
}

Event<>* EventManager::Find(std::string_view eventName) {
    // Whoever listens has found the hub already.
    if (!eventManager) return nullptr;
    const auto found = eventManager->eventDictionary.find(eventName);
    return found == eventManager->eventDictionary.end() ? nullptr : &found->second;
}

}  // namespace q7
