/*
 * Keeps a list of tweens and, at each step, writes their eased values to their targets. Make
 * appends a tween and returns it for chained settings; AdvanceAll steps those present when it
 * starts, then erases the killed ones. Begin fixes the start and end values at the first step past
 * the delay, or at once in From, so Relative has to be set before From. DeclaredTween builds such
 * a chain from its fields and keeps the tween for restarts.
 */
#include "engine/animation/Tween.h"

#include "engine/base/EngineLocal.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace q7 {

namespace {

/// In the order in which they were made. Killed ones stay until the end of the next step.
std::vector<std::unique_ptr<Tween>>& Tweens() {
    return EngineLocal<std::vector<std::unique_ptr<Tween>>>();
}

float* AlphaOf(const SceneObject& object) {
    if (const auto group = object.GetComponent<CanvasGroup>()) return &group->alpha;
    return &object.GetComponent<Renderer>()->color.a;
}

/// Keeps a sum of frame times from missing the end by a frame.
constexpr float kTimeSlack = 1e-4f;

}  // namespace

Tween& Tween::Make(Kind kind, ObjectArg target, Vec3 to, float seconds) {
    // Each tween has its own allocation, so the returned reference survives growth of the list,
    // even when a completion makes a tween during AdvanceAll.
    Tween& tween = *Tweens().emplace_back(std::make_unique<Tween>());
    tween.m_Kind = kind;
    tween.m_Target = target.Object();
    tween.m_To = to;
    tween.m_Duration = seconds;
    return tween;
}

Tween& Tween::Value(ObjectArg target, float from, float to, float seconds, Delegate<float> apply) {
    Tween& tween = Make(Kind::Value, target, Vec3(to), seconds);
    tween.m_From = Vec3(from);
    tween.m_Apply = std::move(apply);
    return tween;
}

void Tween::KillAll(ObjectArg target) {
    for (const auto& tween : Tweens()) {
        if (tween->m_Target == target.Object()) tween->Kill();
    }
}

void Tween::PauseAll(ObjectArg target) {
    for (const auto& tween : Tweens()) {
        if (tween->m_Target == target.Object()) tween->Pause();
    }
}

void Tween::PlayAll(ObjectArg target) {
    for (const auto& tween : Tweens()) {
        if (tween->m_Target == target.Object()) tween->Play();
    }
}

void Tween::PlayById(std::string_view id) {
    for (const auto& tween : Tweens()) {
        // Without the check, an empty id would match the tweens that were given none.
        if (id.empty() || tween->m_Id != id) continue;
        tween->m_Finished ? tween->Restart() : tween->Play();
    }
}

void Tween::KillById(std::string_view id) {
    for (const auto& tween : Tweens()) {
        if (!id.empty() && tween->m_Id == id) tween->Kill();
    }
}

Tween& Tween::WithEase(Ease ease) {
    m_Ease = ease;
    return *this;
}

Tween& Tween::WithDelay(float seconds) {
    m_Delay = seconds;
    return *this;
}

Tween& Tween::WithLoops(int count, TweenLoop loop) {
    // A count of 0 would run without end, since Advance looks for the end only where m_Loops > 0.
    m_Loops = count == 0 ? 1 : count;
    m_Loop = loop;
    return *this;
}

Tween& Tween::WithId(std::string id) {
    m_Id = std::move(id);
    return *this;
}

Tween& Tween::Relative() {
    m_Relative = true;
    return *this;
}

Tween& Tween::From() {
    if (!m_Target) return *this;
    // Marks the tween as begun, so that Advance does not take the displaced value for the start.
    // An object at 10 with end value 50 jumps to 50 and runs back to 10.
    Begin();
    std::swap(m_From, m_To);
    WriteValue(m_From);
    return *this;
}

Tween& Tween::Unscaled() {
    m_Unscaled = true;
    return *this;
}

Tween& Tween::KeepAlive() {
    m_KeepAlive = true;
    return *this;
}

Tween& Tween::OnComplete(Callback done) {
    m_Done = std::move(done);
    return *this;
}

void Tween::Rewind() {
    m_Time = 0;
    m_Paused = true;
    m_Finished = false;
    // Before Begin there is no start value to go back to. A tween that has begun keeps its start,
    // so a restart repeats the same path, delay included.
    if (m_Begun && m_Target && !m_Killed) WriteValue(m_From);
}

void Tween::Restart() {
    Rewind();
    Play();
}

// Only marks the tween; AdvanceAll erases it later. That lets the loops over the list, and
// callbacks inside a tween's own Advance, call this.
void Tween::Kill() {
    if (std::exchange(m_Killed, true)) return;
    m_Finished = true;
    Expire();
}

void Tween::AdvanceAll() {
    std::vector<std::unique_ptr<Tween>>& tweens = Tweens();
    // One that a completion makes starts with the next step.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        Tween& tween = *tweens[i];
        // A callback that throws ends its own tween, and the others still get their step.
        try {
            tween.Advance();
        } catch (...) {
            Log::Exception("a tween");
            tween.Kill();
        }
    }
    std::erase_if(tweens, [](const std::unique_ptr<Tween>& tween) { return tween->m_Killed; });
}

void Tween::Begin() {
    m_Begun = true;
    m_From = ReadValue();
    if (m_Relative) {
        m_To += m_From;
    } else if (m_Kind == Kind::Rotate || m_Kind == Kind::LocalRotate) {
        // Restates the end as the start plus the signed difference, so that the straight
        // interpolation in Advance takes the short way across the wrap point.
        m_To = m_From + DeltaAngle(m_From.x, m_To.x);
    }
}

void Tween::Advance() {
    // Comes first because reading and writing a value dereference the target.
    if (!m_Target) Kill();
    if (m_Killed || !IsPlaying()) return;
    m_Time += m_Unscaled ? Time::UnscaledDelta() : Time::Delta();
    const float elapsed = m_Time - m_Delay;
    if (elapsed < 0) return;
    if (!m_Begun) Begin();

    // A duration of 0 is over at once, which also keeps it out of the divisions below.
    const bool isOver =
        m_Duration <= 0 || (m_Loops > 0 && elapsed + kTimeSlack >= m_Duration * static_cast<float>(m_Loops));
    // With duration 0.5 and 3 loops, 1.2 seconds give run 2 and progress 0.4. At the end it is the
    // last run, again 2, with progress 1.
    const int run = isOver ? std::max(m_Loops, 1) - 1 : static_cast<int>(elapsed / m_Duration);
    const float progress = isOver ? 1 : elapsed / m_Duration - static_cast<float>(run);
    // Odd yoyo runs go backwards: progress 0.25 is eased as 0.75. A yoyo of two loops therefore
    // ends on the start value.
    float share = Eased(m_Ease, m_Loop == TweenLoop::Yoyo && run % 2 == 1 ? 1 - progress : progress);
    // Each finished run adds the whole distance: run 2 at share 0.4 stands at 2.4 times the way.
    if (m_Loop == TweenLoop::Incremental) share += static_cast<float>(run);
    // At share 1 the end value is written as it is, free of rounding from the interpolation.
    WriteValue(share == 1 ? m_To : m_From + (m_To - m_From) * share);

    // The delegate of a Value tween may have killed it during the write, and a killed tween does
    // not complete.
    if (!isOver || m_Killed) return;
    // The state is settled before the callback, so that a completion may restart a kept tween.
    m_Finished = true;
    if (!m_KeepAlive) Kill();
    m_Done();
}

Vec3 Tween::ReadValue() const {
    switch (m_Kind) {
        case Kind::Move: return m_Target->Position();
        case Kind::LocalMove: return m_Target->LocalPosition();
        case Kind::AnchoredMove: return {m_Target->Rect().AnchoredPosition(), 0};
        case Kind::Scale: return m_Target->LocalScale();
        case Kind::ScaleX: return Vec3(m_Target->LocalScale().x);
        case Kind::Rotate: return Vec3(m_Target->Rotation());
        case Kind::LocalRotate: return Vec3(m_Target->LocalRotation());
        case Kind::Fade: return Vec3(*AlphaOf(*m_Target));
        case Kind::Value: break;
    }
    // A Value tween has no property to read; its start was given when it was made.
    return m_From;
}

void Tween::WriteValue(Vec3 value) const {
    SceneObject& target = *m_Target;
    switch (m_Kind) {
        case Kind::Move: return target.SetPosition(value);
        case Kind::LocalMove: return target.SetLocalPosition(value);
        case Kind::AnchoredMove: return target.Rect().SetAnchoredPosition(Vec2(value));
        case Kind::Scale: return target.SetLocalScale(value);
        // Takes y and z from the object at each write, so other code may change them meanwhile.
        case Kind::ScaleX: return target.SetLocalScale({value.x, target.LocalScale().y, target.LocalScale().z});
        case Kind::Rotate: return target.SetRotation(value.x);
        case Kind::LocalRotate: return target.SetLocalRotation(value.x);
        case Kind::Fade: *AlphaOf(target) = value.x; return;
        case Kind::Value: return m_Apply(value.x);
    }
}

void DeclaredTween::Describe(Fields& fields) {
    fields("kind", m_Kind);
    fields("to", m_To);
    fields("duration", m_Duration);
    fields("delay", m_Delay);
    fields("ease", m_Ease);
    fields("loops", m_Loops);
    fields("loop", m_Loop);
    fields("relative", m_Relative);
    fields("from", m_From);
    fields("unscaled", m_Unscaled);
    fields("id", m_Id);
    fields("autoPlay", m_AutoPlay);
    fields("onComplete", m_Done);
    fields.Method("Play", this, &DeclaredTween::Play);
    fields.Method("Pause", this, &DeclaredTween::Pause);
    fields.Method("Restart", this, &DeclaredTween::Restart);
}

// Makes the tween on first use, which may be a Play or Pause before OnCreate, and anew if the last
// one was killed.
Tween& DeclaredTween::Get() {
    if (m_Tween) return *m_Tween;
    Tween& tween = Tween::Make(m_Kind, this, m_To, m_Duration);
    tween.WithEase(m_Ease).WithDelay(m_Delay).WithLoops(m_Loops, m_Loop).WithId(m_Id).OnComplete(m_Done).KeepAlive();
    if (m_Relative) tween.Relative();
    if (m_Unscaled) tween.Unscaled();
    // After Relative, because From calls Begin, which already uses that flag.
    if (m_From) tween.From();
    if (!m_AutoPlay) tween.Pause();
    m_Tween = tween;
    return tween;
}

}  // namespace q7
