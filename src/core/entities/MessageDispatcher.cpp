/*
 * Delivers telegrams to entities by id, either inside the call or later from a sorted queue.
 * DispatchMessage inserts a delayed telegram at its place in time, and OnFrame sends whatever has
 * come due from the front. Both end in Discharge, which hands the telegram to the receiver's
 * HandleMessage.
 */
#include "core/entities/MessageDispatcher.h"

#include "core/entities/IngameEntityManager.h"

namespace q7 {
namespace {

Ref<MessageDispatcher> instance;

}  // namespace

Ref<MessageDispatcher> MessageDispatcher::Instance() {
    // The new component is not assigned here: OnCreate stores it in instance.
    if (!instance) SceneObject::Create("MessageDispatcher")->AddComponent<MessageDispatcher>();
    return instance;
}

void MessageDispatcher::OnCreate() {
    instance = this;
}

void MessageDispatcher::OnFrame() {
    while (!PriorityQ.empty() && PriorityQ.front().DispatchTime < Time::Now()) {
        // Copied and erased before delivery, because the receiver may dispatch a delayed telegram
        // and so shift the queue.
        const Telegram due = PriorityQ.front();
        PriorityQ.erase(PriorityQ.begin());
        // Looked up again, since the receiver may have left the registry during the delay.
        Discharge(IngameEntityManager::Instance()->GetEntityFromID(due.Receiver), due);
    }
}

void MessageDispatcher::DispatchMessage(float delay, int sender, int receiver, MessageTypes type,
                                        Ref<SceneObject> extraObject, Vec3 extraVector) {
    const Ref<IngameObject> entity = IngameEntityManager::Instance()->GetEntityFromID(receiver);
    if (!entity) return;
    Telegram telegram(0, sender, receiver, type, extraObject, extraVector);
    if (delay <= 0) {
        Discharge(entity, telegram);
        return;
    }
    telegram.DispatchTime = Time::Now() + delay;
    const auto isEarlier = [](const Telegram& a, const Telegram& b) { return TelegramComparer::Compare(&a, &b) < 0; };
    // The upper bound puts a telegram behind those that compare equal, so they go out in the order
    // they were sent.
    PriorityQ.insert(std::ranges::upper_bound(PriorityQ, telegram, isEarlier), telegram);
}

void MessageDispatcher::Discharge(Ref<IngameObject> receiver, const Telegram& telegram) {
    if (receiver) receiver->HandleMessage(telegram);
}

}  // namespace q7
