/*
 * Drives the menu's offer button from the stored rotation. Enabling the component loads the
 * rotation into m_Rotation, and OnFrame then watches the time left and begins the next phase once
 * it has run out. Phases are replaced through OfferRotation::Begin, which writes the settings as
 * well, so that the copy here and the stored one move together. CheckDailySaleOffer makes the
 * button match the current sale, after a change of phase as well as on the UpdateOfferPack event.
 */
#include "services/offers/DailySaleMananager.h"

#include "core/flow/GameManager.h"
#include "core/framework/EventManager.h"
#include "core/framework/Utilss.h"
#include "core/hooks/AnalyticsManager.h"
#include "core/ui/GUIManager.h"
#include "data/profile/PlayerProfile.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/offers/PopupSpecialOffer.h"
#include "services/offers/StarterPack.h"

namespace q7 {
namespace {

constexpr std::string_view kShowCountKey = "TotalShowStarterPack";
constexpr int kMaxShowCount = 10;
/// Whether each day of the first starter offer has picked its pack.
constexpr std::array<std::string_view, 3> kDayKeys{"ResetIndexStarterPackByDay1", "ResetIndexStarterPackByDay2",
                                                   "ResetIndexStarterPackByDay3"};

// The result is an index into m_DailySaleIcons; -1 matches no index, so an unlisted sale leaves
// every icon hidden. Sales 13 and 15 share icon 4. The numbers 0 to 5 agree with the pictures in
// PopupSpecialOffer's table, while 6 is for the gem doubling, which that popup does not present.
int IconOfSale(int saleID) {
    switch (saleID) {
        case 8: return 0;
        case 7: return 1;
        case 6: return 2;
        case 16: return 3;
        case 13:
        case 15: return 4;
        case 17: return 5;
        case kDoubleGemSale: return 6;
        default: return -1;
    }
}

void ResetShowCount() {
    Platform::Settings().SetInt(kShowCountKey, 0);
}

void ResetDays() {
    for (const std::string_view key : kDayKeys) Platform::Settings().SetInt(key, 0);
}

}  // namespace

void DailySaleMananager::Describe(Fields& fields) {
    fields("_ButtonStarterPack", _ButtonStarterPack);
    fields("_TxtCoolDownStarterPack", _TxtCoolDownStarterPack);
    fields("m_PackIcons", m_PackIcons);
    fields("m_DailySaleIcons", m_DailySaleIcons);
}

void DailySaleMananager::OnCreate() {
    EventManager::StartListening("UpdateOfferPack", {this, &DailySaleMananager::CheckDailySaleOffer});
}

void DailySaleMananager::OnEnable() {
    m_Rotation = OfferRotation::Load();
    if (m_Rotation.IsSale()) {
        ResetDays();
        _TxtCoolDownStarterPack->SetActive(false);
        CheckDailySaleOffer();
    } else if (m_Rotation.IsStarter()) {
        PresentStarterOffer();
    }
}

void DailySaleMananager::OnFrame() {
    const double secondsLeft = m_Rotation.SecondsLeft();
    const bool isFirstOffer = m_Rotation.phase == OfferPhase::FirstStarter;
    if (m_Rotation.IsStarter() && secondsLeft > 0) {
        _TxtCoolDownStarterPack->SetText(Utilss::GetTextCoolDown(secondsLeft));
        if (isFirstOffer) ResetIndexStarterPackByDay();
    } else if (m_Rotation.IsStarter()) {
        if (!isFirstOffer) Log::Debug("End 1 day StarterPack, Change To DailySale");
        ResetShowCount();
        ResetDays();
        BeginSale(m_Rotation.NextPhase());
    } else if (m_Rotation.IsSale()) {
        if (secondsLeft <= 0) {
            Log::Debug("End 5 day DailySale, Change To StarterPack");
            m_Rotation = OfferRotation::Begin(m_Rotation.NextPhase());
            PresentStarterOffer();
        }
        Profile().JudgeSalePackage();
    }
}

void DailySaleMananager::PresentStarterOffer() {
    SetButtonAction({this, &DailySaleMananager::ShowStarterPack});
    _TxtCoolDownStarterPack->SetActive(true);
    CheckerStarterPack();
}

void DailySaleMananager::BeginSale(OfferPhase phase) {
    m_Rotation = OfferRotation::Begin(phase);
    _TxtCoolDownStarterPack->SetActive(false);
    CheckDailySaleOffer();
}

void DailySaleMananager::CheckDailySaleOffer() {
    // JudgeSalePackage comes before the ID is read, so that a change of sale made by it shows in
    // the icon and the click action at once.
    Profile().JudgeSalePackage();
    const int saleID = Profile().GetSaleIdCurrent();
    for (int i = 0; i < std::ssize(m_DailySaleIcons); ++i) m_DailySaleIcons[i]->SetActive(i == IconOfSale(saleID));
    _ButtonStarterPack->SetActive(true);
    if (saleID == kDoubleGemSale) {
        SetButtonAction({this, [] { EventManager::TriggerEvent("OpenIAPGem"); }});
    } else {
        SetButtonAction({this, &DailySaleMananager::ShowDailySaleOffer});
    }
}

void DailySaleMananager::SetButtonAction(Callback action) {
    // Earlier actions are cleared first. The button is set up again whenever the phase or sale
    // changes, and without the clearing one click would run every action added so far.
    _ButtonStarterPack->clicked.Clear();
    GUIManager::Instance()->AddClickEvent(_ButtonStarterPack, std::move(action));
}

// Storing -1 makes CurrentStarterPack return null from here on. FirstSale is used whichever
// starter phase was running; it lasts five days and leads to Starter, just as Sale does.
void DailySaleMananager::CheckerStarterPack() {
    Platform::Settings().SetInt(kStarterIndexKey, -1);
    BeginSale(OfferPhase::FirstSale);
    for (const Ref<SceneObject>& icon : m_PackIcons) icon->SetActive(false);
}

void DailySaleMananager::ReCheckerStarterPack(int index) {
    Platform::Settings().SetInt(kStarterIndexKey, index);
    ResetShowCount();
    CheckerStarterPack();
}

void DailySaleMananager::ResetIndexStarterPackByDay() {
    // Whole days since the phase began: 100000 seconds over 86400 is 1.16, cut to 1, which picks
    // the second key. A clock set back gives a negative time, which counts as day 0. Day 3 or
    // later is turned away before kDayKeys is indexed.
    const int day = std::max(0, static_cast<int>(m_Rotation.ElapsedSeconds() / DateTime::kSecondsPerDay));
    if (day >= std::ssize(kDayKeys) || Platform::Settings().GetInt(kDayKeys[day]) == 1) return;
    Platform::Settings().SetInt(kDayKeys[day], 1);
    ReCheckerStarterPack(day + 1);
}

void DailySaleMananager::OnBuyStarterPackSuccess() {
    ResetShowCount();
    CheckerStarterPack();
}

void DailySaleMananager::ShowPack() {
    if (m_Rotation.IsStarter()) {
        ShowStarterPack();
    } else if (m_Rotation.IsSale() && Profile().GetSaleIdCurrent() != kDoubleGemSale) {
        ShowDailySaleOffer();
    }
}

void DailySaleMananager::ShowStarterPack() {
    const IAPPackage* pack = CurrentStarterPack();
    if (!pack) return;
    const int shown = Platform::Settings().GetInt(kShowCountKey);
    // The count runs from 0 to 10 and then starts again: 9 becomes 10, and 10 becomes 0. It is
    // left alone when there is no pack to show, as the return above comes first.
    Platform::Settings().SetInt(kShowCountKey, shown >= kMaxShowCount ? 0 : shown + 1);

    const auto popup = GUIManager::Instance()->GetUICanvasByID<StarterPack>(UIID::IAPStarterPack);
    popup->_DailySaleMananager = this;
    popup->InitPack();
    popup->SelectPack(*pack, m_Rotation.phase == OfferPhase::FirstStarter);
    GUIManager::Instance()->ShowUIPopup(popup, false);
    GameManager::Instance()->m_AnalyticsManager->LogScene("StarterPack1");
}

void DailySaleMananager::ShowDailySaleOffer() {
    const auto popup = GUIManager::Instance()->GetUICanvasByID<PopupSpecialOffer>(UIID::SpecialOffer);
    popup->LoadPack();
    GUIManager::Instance()->ShowUIPopup(popup, false);
}

}  // namespace q7
