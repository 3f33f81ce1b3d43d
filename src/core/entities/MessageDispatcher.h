/// Sends telegrams from one entity to another, at once or after a delay.
#pragma once

#include "core/framework/Telegram.h"

namespace q7 {

class IngameObject;

class MessageDispatcher : public Component {
public:
    /// Made on first use if the scene has none.
    static Ref<MessageDispatcher> Instance();

    void OnCreate() override;
    void OnFrame() override;

    /// A message for an entity that is not there, now or when it is due, is dropped.
    void DispatchMessage(float delay, int sender, int receiver, MessageTypes type, Ref<SceneObject> extraObject = {},
                         Vec3 extraVector = kZero);
    static void Discharge(Ref<IngameObject> receiver, const Telegram& telegram);

private:
    /// Earliest first.
    std::vector<Telegram> PriorityQ;
};

}  // namespace q7
