/// A value that changes over time: `Tween::Scale(icon, Vec3(1.2f), 0.1f).WithEase(Ease::Linear).OnComplete(done)`.
/// It starts from the value it finds when its delay ends, goes on while its object is inactive and dies with it.
#pragma once

#include <functional>

#include "engine/animation/Ease.h"
#include "engine/scene/Component.h"

namespace q7 {

enum class TweenLoop { Restart, Yoyo, Incremental };

/// To keep one, hold it in a Ref<Tween>, which turns false when it is over.
class Tween final : public Tracked {
public:
    enum class Kind { Move, LocalMove, AnchoredMove, Scale, ScaleX, Rotate, LocalRotate, Fade, Value };

    static Tween& Move(ObjectArg target, Vec3 to, float seconds) { return Make(Kind::Move, target, to, seconds); }
    static Tween& LocalMove(ObjectArg target, Vec3 to, float seconds) {
        return Make(Kind::LocalMove, target, to, seconds);
    }
    static Tween& AnchoredMove(ObjectArg target, Vec2 to, float seconds) {
        return Make(Kind::AnchoredMove, target, {to, 0}, seconds);
    }
    static Tween& Scale(ObjectArg target, Vec3 to, float seconds) { return Make(Kind::Scale, target, to, seconds); }
    static Tween& ScaleX(ObjectArg target, float to, float seconds) {
        return Make(Kind::ScaleX, target, Vec3(to), seconds);
    }
    /// The short way round; a relative one turns by the whole amount.
    static Tween& Rotate(ObjectArg target, float to, float seconds) {
        return Make(Kind::Rotate, target, Vec3(to), seconds);
    }
    static Tween& LocalRotate(ObjectArg target, float to, float seconds) {
        return Make(Kind::LocalRotate, target, Vec3(to), seconds);
    }
    /// The alpha of the object's CanvasGroup, or else of its renderer.
    static Tween& Fade(ObjectArg target, float to, float seconds) {
        return Make(Kind::Fade, target, Vec3(to), seconds);
    }
    static Tween& Value(ObjectArg target, float from, float to, float seconds, Delegate<float> apply);
    static Tween& Make(Kind kind, ObjectArg target, Vec3 to, float seconds);

    /// These act on every tween of an object, or with an id.
    static void KillAll(ObjectArg target);
    static void PauseAll(ObjectArg target);
    static void PlayAll(ObjectArg target);
    static void PlayById(std::string_view id);
    static void KillById(std::string_view id);

    /// OutQuad unless set.
    Tween& WithEase(Ease ease);
    Tween& WithDelay(float seconds);
    /// -1 never ends.
    Tween& WithLoops(int count, TweenLoop loop = TweenLoop::Restart);
    Tween& WithId(std::string id);
    /// The end value is added to the start value.
    Tween& Relative();
    /// Jumps to the end value at once, and runs back to the present one.
    Tween& From();
    Tween& Unscaled();
    /// Stays after it has ended, to be restarted.
    Tween& KeepAlive();
    Tween& OnComplete(Callback done);

    void Play() { m_Paused = false; }
    void Pause() { m_Paused = true; }
    /// Back to the start value, paused.
    void Rewind();
    void Restart();
    /// Ends it where it is, without its completion.
    void Kill();
    bool IsPlaying() const { return !m_Paused && !m_Finished; }

    /// The engine's step.
    static void AdvanceAll();

private:
    void Begin();
    void Advance();
    Vec3 ReadValue() const;
    void WriteValue(Vec3 value) const;

    Kind m_Kind = Kind::Move;
    Ref<SceneObject> m_Target;
    Vec3 m_From{0}, m_To{0};
    float m_Duration = 0, m_Delay = 0, m_Time = 0;
    Ease m_Ease = Ease::OutQuad;
    int m_Loops = 1;
    TweenLoop m_Loop = TweenLoop::Restart;
    std::string m_Id;
    Callback m_Done;
    Delegate<float> m_Apply;
    bool m_Relative = false, m_Unscaled = false, m_KeepAlive = false;
    bool m_Begun = false, m_Paused = false, m_Finished = false, m_Killed = false;
};

/// A tween of its own object, declared in a template and made in OnCreate.
/// Fields: kind, to, duration, delay, ease, loops, loop, relative, from, unscaled, id, autoPlay (true), onComplete.
/// Methods: Play, Pause, Restart.
class DeclaredTween : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { Get(); }

    void Play() { Get().Play(); }
    void Pause() { Get().Pause(); }
    void Rewind() { Get().Rewind(); }
    void Restart() { Get().Restart(); }
    Tween& Get();

private:
    Tween::Kind m_Kind = Tween::Kind::Scale;
    Vec3 m_To{1};
    float m_Duration = 1, m_Delay = 0;
    Ease m_Ease = Ease::OutQuad;
    int m_Loops = 1;
    TweenLoop m_Loop = TweenLoop::Restart;
    bool m_Relative = false, m_From = false, m_Unscaled = false, m_AutoPlay = true;
    std::string m_Id;
    Callback m_Done;
    Ref<Tween> m_Tween;
};

}  // namespace q7
