/// A message between entities, addressed by entity id.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

enum class MessageTypes { Msg_None, Msg_Follow, Msg_Chase, Msg_MoveToTarget, Msg_MoveOut };

struct Telegram {
    /// Telegrams closer in time than this count as sent together.
    static constexpr float SmallestDelay = 0.25f;

    Telegram() = default;
    Telegram(float time, int sender, int receiver, MessageTypes type, Ref<SceneObject> object = {}, Vec3 vector = kZero)
        : Sender(sender), Receiver(receiver), Msg(type), DispatchTime(time), ExtraObject(object), ExtraVector(vector) {}

    /// The order to leave the screen, for every enemy.
    static Telegram MoveOut() { return {0, -1, -1, MessageTypes::Msg_MoveOut}; }

    bool equals(const Telegram& other) const {
        return Sender == other.Sender && Receiver == other.Receiver && Msg == other.Msg &&
               std::abs(DispatchTime - other.DispatchTime) < SmallestDelay;
    }
    int compareTo(const Telegram& other) const {
        if (this == &other) return 0;
        return DispatchTime < other.DispatchTime ? -1 : 1;
    }

    int Sender = -1;
    /// -1 for a broadcast.
    int Receiver = -1;
    MessageTypes Msg = MessageTypes::Msg_None;
    float DispatchTime = -1;
    Ref<SceneObject> ExtraObject;
    Vec3 ExtraVector{0};
};

/// Orders telegrams by their time; none comes first.
struct TelegramComparer {
    static int Compare(const Telegram* a, const Telegram* b) {
        if (a == b) return 0;
        if (!a || !b) return a ? 1 : -1;
        return a->compareTo(*b);
    }
};

}  // namespace q7
