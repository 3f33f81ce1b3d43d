/*
 * Stores the player's answer and runs the callback given to SetCallback, which lets the caller
 * carry on. A refusal is stored first and then takes the same path as a postponement, which stores
 * nothing.
 */
#include "menus/dialogs/PopupRateGame.h"

#include "engine/animation/Tween.h"
#include "engine/platform/Application.h"
#include "menus/common/MenuTools.h"

namespace q7 {

namespace {

// Stored answers; 0 is none yet.
constexpr int kRated = 1;
constexpr int kDeclined = 2;

}  // namespace

void OpenStorePage() {
    // The identifier is appended as it is, so the configured address must end right where it
    // belongs. With no address configured, nothing opens.
    const std::string details = Platform::Service("storeDetailsUrl");
    if (!details.empty()) Platform::ThisDevice().OpenAddress(details + Application::Identifier());
}

void PopupRateGame::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("_btYes", _btYes);
    fields("_btNo", _btNo);
    fields("_btLater", _btLater);
}

void PopupRateGame::OnEnable() {
    m_Content->SetLocalScale(kZero);
    Tween::Scale(m_Content, Vec3(0.9f), 0.3f);
}

void PopupRateGame::OnFirstFrame() {
    OnPress(_btLater, {this, &PopupRateGame::OnLater});
    OnPress(_btNo, {this, &PopupRateGame::OnNo});
    OnPress(_btYes, {this, &PopupRateGame::OnRate});
}

void PopupRateGame::OnBack() {
    // Backing out counts as postponing: the caller still gets its callback, and the stored answer
    // stays as it was.
    _MyCallback();
    UICanvas::OnBack();
}

void PopupRateGame::OnLater() {
    PlayClick();
    _MyCallback();
    OnClose();
}

void PopupRateGame::OnNo() {
    Platform::Settings().SetInt(MenuKey::kRateAnswer, kDeclined);
    OnLater();
}

void PopupRateGame::OnRate() {
    PlayClick();
    Platform::Settings().SetInt(MenuKey::kRateAnswer, kRated);
    _MyCallback();
    OpenStorePage();
}

}  // namespace q7
