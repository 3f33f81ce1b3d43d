/// The base of every screen and popup. Closing only hides one: it keeps its state until its scene ends.
///
/// With an Animator, its "Appear" clip must raise the canvas group's alpha and call OnOpened, and its "Disappear" clip
/// must end by calling OnClosed.
#pragma once

#include "core/ui/UIID.h"
#include "engine/scene/Component.h"

namespace q7 {

class Animator;
class CanvasGroup;

/// How the main menu's five screens tell the navigation bar that they have closed.
using CloseEvent = Event<>;

class UICanvas : public Component {
public:
    void Describe(Fields& fields) override;
    /// Registers the screen, hidden. One that starts visible calls Init(true) instead.
    void OnCreate() override { Init(false); }
    void OnDestroy() override;

    void Init(bool isActive);
    UIID ID() const { return m_ID; }
    bool isAutomaticClose() const { return IsAutomaticClose; }

    // For GUIManager, which also keeps its lists right.
    void ShowPanel() { SetActive(true); }
    void Hide() { SetActive(false); }
    void ShowPopup();
    void HidePopup();
    /// At once, without the animation.
    void ShowPopupToSwitch();

    void SetLocalPosition(Vec3 position) { Self().SetLocalPosition(position); }
    /// Between two local positions.
    Routine MoveToTarget(Vec3 start, Vec3 end, float seconds, Callback done);
    void MoveContentTopToMid();
    /// The slides hold the back key. Those away from the centre end in OnClose2.
    void MoveRightToCenter();
    void MoveLeftToCenter();
    void MoveCenterToLeft();
    void MoveCenterToRight();
    bool IsSliding() const { return IsTaskRunning(m_Slide); }

    virtual void OnStartOpen() { IsClosing = false; }
    virtual void OnOpened() {}
    /// The back key.
    virtual void OnBack() { OnClose(); }
    /// Acts once for each opening.
    virtual void OnClose();
    /// Closes without events, callback or reopening the popup below.
    virtual void OnClose2();
    virtual void OnClosing() {}
    virtual void OnClosed() { SetActive(false); }

    UIID m_ID = UIID::MAIN_MENU;
    bool IsAvoidBackKey = false;
    /// Closing shows the popup below again.
    bool IsOpenPrevious = true;
    /// It leaves the stack whenever it is hidden. With neither flag, a closed popup still takes the back key.
    bool IsAutoRemove = false;
    /// Runs at the end of OnClose.
    Callback m_CloseCallback;
    Ref<SceneObject> m_Content;
    Ref<Animator> m_Animator;
    Ref<CanvasGroup> m_CanvasGroup;

protected:
    bool IsAutomaticClose = false;
    /// From the start of a close until the next opening.
    bool IsClosing = false;

private:
    Routine RegisterLater();
    /// Shows it, above the other screens.
    void Raise();
    void ResetTriggers();
    void Slide(float from, float to, Callback done);
    Routine Sliding(float from, float to, Callback done);

    TaskId m_Slide = TaskId::None;
};

}  // namespace q7
