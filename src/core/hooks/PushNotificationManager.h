/// The points at which the game would schedule local notifications. No service is connected.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class PushNotificationManager : public Component {
public:
    void AskNotificationPermission() {}
    void ScheduleDailyPush() {}
    void ScheduledFullLivePush(int /*seconds*/) {}
    void ClearAllPush() {}
    void ClearOldFullLivesPush() {}
};

}  // namespace q7
