/*
 * Adds a grow and a shrink to the base popup and wires its two buttons. Cancelling runs a chain:
 * the button goes in and out, the content shrinks, and only then does the base class close the
 * dialog. Quitting skips the chain.
 */
#include "core/ui/PopupQuitGame.h"

#include "core/audio/SoundManager.h"
#include "core/ui/GUIManager.h"
#include "engine/animation/Tween.h"
#include "engine/platform/Application.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

namespace q7 {
namespace {

constexpr Vec3 kOpenScale{0.9f, 0.9f, 1};
constexpr float kGrowSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.25f;
constexpr Vec3 kPressScale{0.9f, 0.9f, 1};
constexpr float kPressSeconds = 0.05f;

}  // namespace

void PopupQuitGame::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("_btCancel", _btCancel);
    fields("_btYes", _btYes);
}

void PopupQuitGame::OnFirstFrame() {
    _btCancel->clicked.Add({this, &PopupQuitGame::OnCancel});
    _btYes->clicked.Add({this, &PopupQuitGame::QuitGame});
}

void PopupQuitGame::OnCancel() {
    SoundManager::Instance()->PlayButtonClick();
    OnButtonCallBack(_btCancel, {this, &PopupQuitGame::OnClose});
}

// The two tweens run one after the other, so the callback comes about 0.1 seconds after the tap.
void PopupQuitGame::OnButtonCallBack(Ref<Button> button, Callback callback) {
    // Unlike the other buttons, this one is back at its size before the dialog goes.
    const auto release = [button, callback = std::move(callback)] {
        Tween::Scale(button, kOne, kPressSeconds).Unscaled().OnComplete(callback);
    };
    Tween::Scale(button, kPressScale, kPressSeconds).Unscaled().OnComplete({button, release});
}

void PopupQuitGame::OnStartOpen() {
    UICanvas::OnStartOpen();
    // A shrink still running would work against the growth, and its completion would close the
    // dialog just opened.
    Tween::KillAll(m_Content);
    m_Content->SetLocalScale(kZero);
    Tween::Scale(m_Content, kOpenScale, kGrowSeconds);
}

void PopupQuitGame::OnClose() {
    Tween::KillAll(m_Content);
    // The base close waits for the end of the shrink, so IsClosing stays false for those 0.25
    // seconds.
    Tween::Scale(m_Content, kZero, kShrinkSeconds).WithEase(Ease::Linear).OnComplete({this, [this] {
                                                                                          UICanvas::OnClose();
                                                                                      }});
}

void PopupQuitGame::QuitGame() {
    SoundManager::Instance()->PlayButtonClick();
    Application::Quit();
}

}  // namespace q7
