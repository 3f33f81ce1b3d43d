/*
 * Runs the life of a screen: registration with the GUI manager, opening, closing and sliding. An
 * opening raises the object, clears IsClosing through OnStartOpen and, unless it is a switch,
 * triggers the animation. OnClose hands the hiding to the manager. Slides share one task handle,
 * so a new slide or an opening stops the one before.
 */
#include "core/ui/UICanvas.h"

#include "core/framework/Yielders.h"
#include "core/ui/GUIManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace q7 {
namespace {

/// More than a screen's width.
constexpr float kOffScreen = 1440;
constexpr float kSlideSeconds = 0.45f;
constexpr float kDropSeconds = 0.3f;

float SmoothStep(float t) {
    // Clamps as well as eases, so a time past the end still gives exactly 1.
    return glm::smoothstep(0.0f, 1.0f, t);
}

Routine Glide(Ref<SceneObject> object, Vec3 start, Vec3 end, float seconds, Callback done) {
    for (float time = 0; time < seconds;) {
        // Time advances before the move, so the last step lands on the end. With 0.3 seconds and
        // frames of 0.2, the second step has a ratio of 1.33, which counts as 1.
        time += Time::Delta();
        object->SetLocalPosition(Lerp(start, end, SmoothStep(time / seconds)));
        co_await Yielders::EndOfFrame();
    }
    done();
}

}  // namespace

void UICanvas::Describe(Fields& fields) {
    fields("m_ID", m_ID);
    fields("IsAvoidBackKey", IsAvoidBackKey);
    fields("IsOpenPrevious", IsOpenPrevious);
    fields("IsAutoRemove", IsAutoRemove);
    fields("m_Content", m_Content);
    fields.Method("OnOpened", this, &UICanvas::OnOpened);
    fields.Method("OnBack", this, &UICanvas::OnBack);
    fields.Method("OnClose", this, &UICanvas::OnClose);
    fields.Method("OnClosing", this, &UICanvas::OnClosing);
    fields.Method("OnClosed", this, &UICanvas::OnClosed);
}

void UICanvas::Init(bool isActive) {
    m_Animator = GetComponent<Animator>();
    m_CanvasGroup = GetComponent<CanvasGroup>();
    if (const Ref<GUIManager> gui = GUIManager::Instance()) {
        gui->RegisterUI(*this);
        SetActive(isActive);
    } else {
        // The manager does not exist yet, so registration waits for the end of the frame, and the
        // screen is hidden after it.
        Start(RegisterLater());
    }
}

Routine UICanvas::RegisterLater() {
    co_await Yielders::EndOfFrame();
    GUIManager::Instance()->RegisterUI(*this);
    Hide();
}

void UICanvas::OnDestroy() {
    if (const Ref<GUIManager> gui = GUIManager::Instance()) gui->RemoveUICanvas(*this);
}

void UICanvas::ShowPopup() {
    Raise();
    // It is the animation that brings the alpha back.
    if (m_CanvasGroup && m_Animator) m_CanvasGroup->alpha = 0;
    OnStartOpen();
    // A trigger stays set until the animator uses it, so a leftover "Disappear" could fade out the
    // popup being opened.
    ResetTriggers();
    if (m_Animator) m_Animator->SetTrigger("Appear");
}

void UICanvas::HidePopup() {
    ResetTriggers();
    if (m_Animator) {
        m_Animator->SetTrigger("Disappear");
    } else {
        // With no clip to call OnClosed, the object is just switched off, and OnClosed is not
        // called from here.
        Hide();
    }
}

void UICanvas::ShowPopupToSwitch() {
    // One that is still fading out would go on to hide itself.
    if (m_Animator && m_Animator->CurrentState() == "Disappear") Hide();
    Raise();
    ResetTriggers();
    // No "Appear" clip is triggered here to raise the alpha.
    if (m_CanvasGroup) m_CanvasGroup->alpha = 1;
    OnStartOpen();
}

void UICanvas::Raise() {
    // A slide away from the centre would otherwise end in OnClose2 and close the screen just
    // shown.
    StopTask(m_Slide);
    Self().SetAsLastSibling();
    SetActive(true);
}

void UICanvas::ResetTriggers() {
    if (!m_Animator) return;
    m_Animator->ResetTrigger("Appear");
    m_Animator->ResetTrigger("Disappear");
}

void UICanvas::OnClose() {
    if (IsClosing) return;
    GUIManager::Instance()->HideUIPopup(this, IsAutoRemove, IsOpenPrevious);
    IsClosing = true;
    // Last, because a callback that reopens this screen clears IsClosing, and setting the flag
    // afterwards would block the next close.
    m_CloseCallback();
}

void UICanvas::OnClose2() {
    HidePopup();
    GUIManager::Instance()->RemoveOpenedCanvas(this);
    IsClosing = true;
}

Routine UICanvas::MoveToTarget(Vec3 start, Vec3 end, float seconds, Callback done) {
    return Glide(Self(), start, end, seconds, std::move(done));
}

void UICanvas::MoveContentTopToMid() {
    Start(Glide(m_Content, kUp * kCanvasSize.y, kZero, kDropSeconds, nullptr));
}

void UICanvas::MoveRightToCenter() {
    Slide(kOffScreen, 0, nullptr);
}

void UICanvas::MoveLeftToCenter() {
    Slide(-kOffScreen, 0, nullptr);
}

void UICanvas::MoveCenterToLeft() {
    Slide(0, -kOffScreen, {this, &UICanvas::OnClose2});
}

void UICanvas::MoveCenterToRight() {
    Slide(0, kOffScreen, {this, &UICanvas::OnClose2});
}

void UICanvas::Slide(float from, float to, Callback done) {
    StopTask(m_Slide);
    m_Slide = Start(Sliding(from, to, std::move(done)));
}

Routine UICanvas::Sliding(float from, float to, Callback done) {
    for (float time = 0; time < kSlideSeconds;) {
        time += Time::Delta();
        const Vec2 shift{Lerp(from, to, SmoothStep(time / kSlideSeconds)), 0};
        // Equal offsets on both corners move the rectangle without changing its size.
        Self().Rect().SetOffsets(shift, shift);
        co_await Yielders::EndOfFrame();
    }
    done();
}

}  // namespace q7
