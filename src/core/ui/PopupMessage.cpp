/*
 * Fills one reusable dialog with texts and up to two buttons, and runs the callback of the button
 * that was pressed. The set-up methods build on one another and end in Setup, which replaces the
 * stored callbacks. A press goes through Answer, which starts the close before it calls back,
 * while OnClosed runs the closing callback later. The shop messages slide to the shop from a known
 * screen, or else open it as a popup.
 */
#include "core/ui/PopupMessage.h"

#include "core/audio/SoundManager.h"
#include "core/framework/EventManager.h"
#include "core/ui/GUIManager.h"
#include "data/GameText.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/shop/PopupInAppManager.h"

namespace q7 {
namespace {

// Text ids
constexpr int kShopTitle = 61;
constexpr int kClose = 63;
constexpr int kOK = 84;
constexpr int kGoToShop = 101;
constexpr int kNotEnoughTitle = 102;
constexpr int kNotEnough = 104;

}  // namespace

void PopupMessage::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_LabelTitle", m_LabelTitle);
    fields("m_LabelMessage", m_LabelMessage);
    fields("m_LabelLeftButton", m_LabelLeftButton);
    fields("m_LabelRightButton", m_LabelRightButton);
    fields("m_Gold", m_Gold);
    fields("m_Red", m_Red);
    fields("m_White", m_White);
    fields("m_Image", m_Image);
    fields("m_LeftButton", m_LeftButton);
    fields("m_RightButton", m_RightButton);
    fields.Method("OnLeft", this, &PopupMessage::OnLeft);
    fields.Method("OnRight", this, &PopupMessage::OnRight);
}

void PopupMessage::Setup(std::string_view title, std::string_view message, Callback ok) {
    m_LabelTitle->SetText(title);
    m_LabelMessage->SetText(message);
    m_OnRightCallback = std::move(ok);
    // Callers that want a left or closing callback must store it after this call, or it is lost
    // here.
    m_OnLeftCallback = m_ClosedCallback = nullptr;
}

void PopupMessage::SetupOKState(std::string_view title, std::string_view message, Callback closed) {
    // The left button serves as the single OK button. It has no callback of its own, because the
    // closing callback also covers the back key.
    Setup2ButtonState(title, message, GameText(kOK), {}, nullptr, nullptr);
    m_RightButton->SetActive(false);
    m_ClosedCallback = std::move(closed);
}

void PopupMessage::Setup2ButtonState(std::string_view title, std::string_view message, std::string_view leftButtonText,
                                     std::string_view rightButtonText, Callback left, Callback right) {
    Setup(title, message, std::move(right));
    m_OnLeftCallback = std::move(left);
    m_LabelLeftButton->SetText(leftButtonText);
    m_LabelRightButton->SetText(rightButtonText);
    // An earlier set-up of the same dialog may have hidden the picture or the right button.
    m_Image->SetActive(true);
    m_LeftButton->SetActive(true);
    m_RightButton->SetActive(true);
}

void PopupMessage::SetupNotEnough(int titleID, Callback showShop) {
    Setup2ButtonState(GameText(titleID), GameText(kNotEnough), GameText(kClose), GameText(kGoToShop), nullptr,
                      std::move(showShop));
    // The colour outlives a set-up, so a gold or red left by an earlier message is replaced here.
    SetTextState(kWhiteText);
}

void PopupMessage::SetupStateErrorMoney() {
    SetupNotEnough(kNotEnoughTitle, {this, &PopupMessage::OnShowShop});
    // This must follow the set-up, which turns the picture on.
    m_Image->SetActive(false);
}

void PopupMessage::SetupStateErrorGem() {
    SetupNotEnough(kNotEnoughTitle, {this, &PopupMessage::OnShowShopGem});
    m_Image->SetActive(false);
}

void PopupMessage::SetupStateAskShop() {
    SetupNotEnough(kShopTitle, {this, [this] { OpenShop(&PopupInAppManager::OpenTabGem); }});
}

void PopupMessage::SetImage(const Sprite& sprite) {
    m_Image->sprite = sprite;
}

void PopupMessage::SetImageSize(float x, float y) {
    m_Image->Self().Rect().SetSize({x, y});
}

void PopupMessage::SetTextState(int state) {
    switch (state) {
        case kWhiteText: m_LabelMessage->color = m_White; break;
        case kGoldText: m_LabelMessage->color = m_Gold; break;
        case kRedText: m_LabelMessage->color = m_Red; break;
        default: break;
    }
}

void PopupMessage::OnBack() {
    _UICanvasBefore = nullptr;
    OnClose();
}

void PopupMessage::OnLeft() {
    _UICanvasBefore = nullptr;
    Answer(m_OnLeftCallback);
}

void PopupMessage::OnRight() {
    // The screen is forgotten only after the answer, since the callback may be OnShowShop, which
    // still needs it in SlideToShop.
    Answer(m_OnRightCallback);
    _UICanvasBefore = nullptr;
}

// The callback is taken by value, so it stays intact if it sets up this same message again and so
// overwrites the stored ones.
void PopupMessage::Answer(Callback callback) {
    // A second tap while the message fades must not buy twice.
    if (IsClosing) return;
    SoundManager::Instance()->PlayButtonClick();
    OnClose();
    callback();
}

void PopupMessage::OnClosed() {
    UICanvas::OnClosed();
    m_ClosedCallback();
}

void PopupMessage::OnShowShop() {
    SoundManager::Instance()->PlayButtonClick();
    if (!SlideToShop("Gold")) OpenShop(&PopupInAppManager::OpenTabGold);
}

void PopupMessage::OnShowShopGem() {
    SoundManager::Instance()->PlayButtonClick();
    if (!SlideToShop("Gem")) OpenShop(&PopupInAppManager::OpenTabGem);
}

// False means that no slide was started and the caller must open the popup. From the CARD screen,
// the tab "Gold" triggers "SwitchCardToIAPGold".
bool PopupMessage::SlideToShop(std::string_view tab) const {
    if (!_UICanvasBefore) return false;
    // The navigation bar answers these.
    switch (_UICanvasBefore->ID()) {
        case UIID::CARD: EventManager::TriggerEvent(fmt::format("SwitchCardToIAP{}", tab)); return true;
        case UIID::UPGRADE: EventManager::TriggerEvent(fmt::format("SwitchUpgradeToIAP{}", tab)); return true;
        case UIID::UPGRADE_SKILL:
            EventManager::TriggerEvent(fmt::format("SwitchUpgradeSkillToIAP{}", tab));
            return true;
        default: return false;
    }
}

void PopupMessage::OpenShop(void (PopupInAppManager::*openTab)()) {
    const Ref<PopupInAppManager> shop = GUIManager::Instance()->GetIAPPopup();
    // Without a shop popup the request is dropped. Otherwise the tab is picked last, once the shop
    // is set up and shown.
    if (!shop) return;
    shop->Setup();
    GUIManager::Instance()->ShowUIPopup(shop, true);
    (*shop.*openTab)();
}

}  // namespace q7
