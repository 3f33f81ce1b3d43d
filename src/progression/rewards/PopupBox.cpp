/*
 * Runs the box screen from taking a box to showing its loot. A free, stored, bought or video box
 * ends in OpenBox, which promises the loot, sets m_IsOpening and plays the opening clip. The end
 * of that clip starts Reveal, which calls the promise and shows the cells one after another, and
 * OnClaim returns to the idle state. Until then m_IsOpening blocks another opening, a purchase and
 * closing. UpdateButton reads the counts afresh from the profile whenever they may have changed.
 */
#include "progression/rewards/PopupBox.h"

#include "core/framework/Utilss.h"
#include "core/hooks/AnalyticsManager.h"
#include "engine/animation/Skeleton.h"
#include "progression/ScreenTools.h"
#include "progression/claims/Payouts.h"
#include "progression/rewards/Prize.h"
#include "progression/rewards/UIItemPack.h"
#include "services/ads/AdsManager.h"

namespace q7 {
namespace {

using Kind = PopupBox::Kind;

constexpr int kTextWatch = 89;
constexpr int kTextFree = 130;
constexpr int kTextOpen = 213;

// The opening clip has a track of its own, which lets the completion handler tell it from the
// looping idle clip.
constexpr int kOpenTrack = 1;
constexpr int kIdleTrack = 2;
constexpr float kRevealSeconds = 0.5f;
constexpr Color kAmountColor = Color::Hex(0xffd75e);

/// An epic box always holds one of these entries, which are ship pieces.
constexpr int kFirstEpicPiece = 16;
constexpr int kLastEpicPiece = 19;

// What differs between the two boxes. `prizes` is the number of entries drawn, so the row of cells
// for that box needs at least as many.
struct BoxFacts {
    Item item;
    size_t prizes;
    int titleID;
    int descriptionID;
    const char* product;
    const char* openClip;
};
constexpr BoxFacts kNormalBox{Item::NORMAL_BOX, 3, 212, 230, "normalbox1", "box1-open"};
constexpr BoxFacts kEpicBox{Item::EPIC_BOX, 5, 211, 231, "epicbox1", "box2-open"};

const BoxFacts& FactsOf(Kind kind) {
    return kind == Kind::Epic ? kEpicBox : kNormalBox;
}
int PriceOf(Kind kind) {
    return kind == Kind::Epic ? GameData::GetEpicBoxPrice() : GameData::GetNormalBoxPrice();
}

void ShowCount(SceneObject& panel, Text& label, int count) {
    // With nothing left the whole panel goes, so "x0" is never seen.
    panel.SetActive(count > 0);
    label.SetText(fmt::format("x{}", count));
}

}  // namespace

void PopupBox::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_NormalBox", m_NormalBox);
    fields("m_EpicBox", m_EpicBox);
    fields("m_NormalBoxRewards", m_NormalBoxRewards);
    fields("m_EpicBoxRewards", m_EpicBoxRewards);
    fields("m_ButtonNormalBox", m_ButtonNormalBox);
    fields("m_ButtonEpicBox", m_ButtonEpicBox);
    fields("m_ButtonClaim", m_ButtonClaim);
    fields("m_ButtonWatch", m_ButtonWatch);
    fields("m_ButtonBuy", m_ButtonBuy);
    fields("m_ButtonBuyIAP", m_ButtonBuyIAP);
    fields("m_PanelRewards", m_PanelRewards);
    fields("m_PanelBuyBox", m_PanelBuyBox);
    fields("m_PanelNormalBoxCooldown", m_PanelNormalBoxCooldown);
    fields("m_PanelRemainingNormalBox", m_PanelRemainingNormalBox);
    fields("m_PanelRemainingEpicBox", m_PanelRemainingEpicBox);
    fields("m_LabelNormalBoxButton", m_LabelNormalBoxButton);
    fields("m_LabelRemainningNormalBox", m_LabelRemainningNormalBox);
    fields("m_LabelRemainningEpicBox", m_LabelRemainningEpicBox);
    fields("m_LabelNormalBoxCooldown", m_LabelNormalBoxCooldown);
    fields("m_LabelWatchCooldown", m_LabelWatchCooldown);
    fields("m_LabelOpenPrice", m_LabelOpenPrice);
    fields("m_LabelBuyingTitle", m_LabelBuyingTitle);
    fields("m_LabelIAPBuyAmount", m_LabelIAPBuyAmount);
    fields("m_LabelIAPPrice", m_LabelIAPPrice);
    fields("m_LabelBoxDes", m_LabelBoxDes);
    fields("m_ImageCurrency", m_ImageCurrency);
    fields("m_ImageBuyBox", m_ImageBuyBox);
    fields("m_ImageIAPBox", m_ImageIAPBox);
    fields("m_ButtonSprites", m_ButtonSprites);
    fields("m_BoxSprites", m_BoxSprites);
    fields("m_RewardSprites", m_RewardSprites);
    fields("m_EpicRewardSprites", m_EpicRewardSprites);
    fields.Method("OnCloseBuyBox", this, &PopupBox::OnCloseBuyBox);
    fields.Method("Setup", this, &PopupBox::Setup);
}

void PopupBox::OnCreate() {
    UICanvas::OnCreate();
    EventManager::StartListening("UpdateBox", {this, &PopupBox::UpdateButton});
}

void PopupBox::OnFirstFrame() {
    const auto revealWhenOpen = [this](Skeleton& box, Kind kind) {
        box.completed.Add({this, [this, kind](TrackEntry entry) {
                               // Other tracks also report completion, and OnClaim may have ended
                               // the opening before its clip did; neither may start a reveal.
                               if (entry.track == kOpenTrack && m_IsOpening) Start(Reveal(kind));
                           }});
    };
    revealWhenOpen(*m_NormalBox, Kind::Normal);
    revealWhenOpen(*m_EpicBox, Kind::Epic);
    BindButton(m_ButtonNormalBox, {this, &PopupBox::OnOpenNormalBox});
    BindButton(m_ButtonEpicBox, {this, &PopupBox::OnOpenEpicBox});
    BindButton(m_ButtonClaim, {this, &PopupBox::OnClaim});
    BindButton(m_ButtonWatch, {this, &PopupBox::OnWatch});
    // Reads m_Offered when the button is pressed, since the offer changes each time the panel
    // opens.
    BindButton(m_ButtonBuy, {this, [this] { OnBuyBox(m_Offered); }});
    BindButton(m_ButtonBuyIAP, {this, &PopupBox::OnBuyIAPBoxesPack});
}

void PopupBox::OnFrame() {
    const PlayerProfile& profile = Profile();
    const bool isWaiting = profile.GetFreeNormalBox() <= 0;
    // The panel's own state tells what was shown last, so the full refresh runs only when free
    // boxes run out or come back, and not in every frame.
    if (isWaiting != m_PanelNormalBoxCooldown->IsActiveSelf()) UpdateButton();
    if (isWaiting) m_LabelNormalBoxCooldown->SetText(profile.GetTimeToNextFreeNormalBox());
    if (!m_PanelBuyBox->IsActiveSelf()) return;

    // The video offer may become available while the panel is open, so its text, state and picture
    // are set in each frame that the panel is shown.
    const bool hasVideo = profile.GetAdsNormalBox() > 0;
    m_LabelWatchCooldown->SetText(hasVideo ? GameText(kTextWatch) : profile.GetTimeToNextAdsNormalBox());
    m_ButtonWatch->interactable = hasVideo;
    m_ButtonWatch->GetComponent<Image>()->sprite = m_ButtonSprites[hasVideo ? 2 : 0];
}

void PopupBox::OnDisable() {
    // Leaving the screen in the middle of an opening ends it, so that the back key and the buttons
    // do not stay held.
    if (m_IsOpening) OnClaim();
}

void PopupBox::OnClose() {
    // The screen stays until the loot has been claimed.
    if (m_IsOpening) return;
    UICanvas::OnClose();
    EventManager::TriggerEvent("UpdateGold");
    EventManager::TriggerEvent("UpdateDiamond");
}

void PopupBox::Setup() {
    OnCloseBuyBox();
    UpdateButton();
}

void PopupBox::UpdateButton() {
    const PlayerProfile& profile = Profile();
    const int freeBoxes = profile.GetFreeNormalBox();
    m_LabelNormalBoxButton->SetText(GameText(freeBoxes > 0 ? kTextFree : kTextOpen));
    m_PanelNormalBoxCooldown->SetActive(freeBoxes <= 0);
    // Free and stored boxes are shown as one number: two stored and one free give "x3".
    ShowCount(*m_PanelRemainingNormalBox, *m_LabelRemainningNormalBox, profile.GetTotalStorageNormalBox() + freeBoxes);
    ShowCount(*m_PanelRemainingEpicBox, *m_LabelRemainningEpicBox, profile.GetTotalStorageEpicBox());
}

void PopupBox::OnOpenNormalBox() {
    if (m_IsOpening) return;
    PlayerProfile& profile = Profile();
    // A free box goes before a stored one. The box is taken from the profile before OpenBox, and
    // the offer to buy appears only when there is neither.
    if (profile.GetFreeNormalBox() > 0) {
        profile.ConsumeFreeNormalBox();
    } else if (profile.GetTotalStorageNormalBox() > 0) {
        profile.ConsumeStorageNormalBox(1);
    } else {
        return OnOpenBuyBox(Kind::Normal);
    }
    OpenBox(Kind::Normal);
}

void PopupBox::OnOpenEpicBox() {
    if (m_IsOpening) return;
    if (Profile().GetTotalStorageEpicBox() <= 0) return OnOpenBuyBox(Kind::Epic);
    Profile().ConsumeStorageEpicBox(1);
    OpenBox(Kind::Epic);
}

void PopupBox::OnOpenBuyBox(Kind kind) {
    // Remembered for the two buy buttons, which share this panel between both kinds.
    m_Offered = kind;
    const BoxFacts& box = FactsOf(kind);
    const bool isEpic = kind == Kind::Epic;
    m_PanelBuyBox->SetActive(true);
    // A video gives a normal box only, so an epic offer has no such button.
    m_ButtonWatch->SetActive(!isEpic);
    m_ButtonBuy->GetComponent<Image>()->sprite = m_ButtonSprites[isEpic ? 3 : 1];
    m_ImageCurrency->sprite = isEpic ? GameManager::Instance()->m_GemIcon : GameManager::Instance()->m_GoldIcon;
    m_LabelOpenPrice->SetNumber(PriceOf(kind));
    m_LabelBuyingTitle->SetText(GameText(box.titleID));
    m_LabelBoxDes->SetText(GameText(box.descriptionID));
    m_ImageBuyBox->sprite = m_BoxSprites[isEpic ? 1 : 0];
    m_ImageIAPBox->sprite = ItemSprite(box.item);

    const IAPPackage* pack = Catalogue().GetIAPPackageByProductID(ProductID(box.product));
    // Without a pack that holds something, the amount and price labels stay as they are.
    if (!pack || pack->GetItemPacks().empty()) return;
    m_LabelIAPBuyAmount->SetText(fmt::format("+{}", pack->GetItemPacks().front().GetAmount()));
    m_LabelIAPPrice->SetText(pack->GetCurrentPrice());
}

void PopupBox::OnBuyBox(Kind kind) {
    // Checked before paying: the opening below would be refused, but the price already spent.
    if (m_IsOpening) return;
    ProfileManager& profiles = *ProfileManager::Instance();
    const int price = PriceOf(kind);
    if (kind == Kind::Epic) {
        if (!profiles.IsEnoughDiamond(price)) return GUIManager::Instance()->ShowAskOpenGemShop();
        profiles.ConsumeGem(price, CONSUME_CHANNEL::SPIN_BOX);
        // The bought box goes into storage and is opened by the usual path, which takes it out
        // again, so there is one way of opening for both.
        Profile().AddStorageEpicBox(1);
        OnOpenEpicBox();
    } else {
        if (!profiles.IsEnoughGold(price)) return GUIManager::Instance()->ShowAskOpenGoldShop();
        profiles.ConsumeGold(price, CONSUME_CHANNEL::SPIN_BOX);
        Profile().AddStorageNormalBox(1);
        // Should a free box have arrived meanwhile, that one is opened and the bought one stays in
        // storage.
        OnOpenNormalBox();
    }
}

void PopupBox::OnBuyIAPBoxesPack() {
    ProfileManager::Instance()->BuyIAPItem(ProductID(FactsOf(m_Offered).product));
}

void PopupBox::OnWatch() {
    GameManager::Instance()->m_AnalyticsManager->LogWatchVideo(VideoRewardType::BOX);
    AdsManager::Instance()->ShowRewardVideo({this, &PopupBox::OnWatchSuccess});
}

void PopupBox::OnWatchSuccess() {
    // Checked again because the video ends some time after the button was pressed; by then a box
    // may be opening or the allowance used up.
    if (m_IsOpening || Profile().GetAdsNormalBox() <= 0) return;
    Profile().ConsumeAdsNormalBox();
    OpenBox(Kind::Normal);
}

// Expects that the caller has already taken the box from the profile, which is why the counts are
// refreshed at once.
void PopupBox::OpenBox(Kind kind) {
    OnCloseBuyBox();
    UpdateButton();
    // Made before the check below, so the loot is promised even when the screen is no longer live
    // and no clip can play.
    m_PayLoot = Payouts::Of(*this).Promise([this, kind] { GrantLoot(kind); });
    if (!IsLive()) return;
    SetOpening(true);
    Skeleton& box = kind == Kind::Epic ? *m_EpicBox : *m_NormalBox;
    // Stops the idle loop, which would otherwise play along on its own track.
    box.ClearTracks();
    box.Play(FactsOf(kind).openClip, false, kOpenTrack);
}

// Returns entry ids, which may repeat, since each draw uses the full table weighted by chance. A
// normal box has three draws; an epic one has a certain piece and four draws.
std::vector<int> PopupBox::DrawLoot(Kind kind) {
    const bool isEpic = kind == Kind::Epic;
    ChanceTable<int> table;
    for (const BoxRewardPackage& entry :
         isEpic ? Catalogue().GetEpicBoxRewardPackages() : Catalogue().GetNormalBoxRewardPackages()) {
        table.addItem(entry.id, entry.chance);
    }
    std::vector<int> ids;
    // The upper end of the range is exclusive, hence the + 1 to include the last piece.
    if (isEpic) ids.push_back(Random::Range(kFirstEpicPiece, kLastEpicPiece + 1));
    while (ids.size() < FactsOf(kind).prizes) ids.push_back(table.GetRandomItem());
    // Without this the certain piece would always be in the first cell.
    if (isEpic) Utilss::Shuffle(ids);
    return ids;
}

// `place` counts from 0 in the catalogue's order. A place without a picture throws.
const Sprite& PopupBox::LootSprite(Kind kind, size_t place) const {
    return (kind == Kind::Epic ? m_EpicRewardSprites : m_RewardSprites).at(place);
}

void PopupBox::GrantLoot(Kind kind) {
    std::vector<Item> items;
    std::vector<int> amounts;
    for (const int id : DrawLoot(kind)) {
        const BoxRewardPackage* entry =
            kind == Kind::Epic ? Catalogue().GetEpicRewardByID(id) : Catalogue().GetNormalRewardByID(id);
        // An id that the catalogue does not know is skipped. Cells are chosen by the number of
        // prizes granted so far, so no gap is left in the row.
        if (!entry) continue;
        const ItemPackage& prize = entry->item;
        // The prize is granted first, and the picture that comes back is used for pieces only.
        const Sprite picture = GrantPrize(prize, PACK_SOURCE::BOX);
        UIItemPack& cell = *CellsOf(kind).at(items.size());
        if (IsPiece(prize.item)) {
            cell.SetupPiece(picture, std::to_string(prize.GetAmount()));
        } else {
            // Ids count from 1 and pictures from 0, so id 5 shows the picture at place 4.
            cell.Setup(LootSprite(kind, static_cast<size_t>(id - 1)), std::to_string(prize.GetAmount()), kAmountColor);
        }
        items.push_back(prize.item);
        amounts.push_back(prize.GetAmount());
    }
    AnalyticsManager& analytics = *GameManager::Instance()->m_AnalyticsManager;
    if (kind == Kind::Epic) {
        analytics.LogOpenEpicBox(items, amounts);
    } else {
        analytics.LogOpenNormalBox(items, amounts);
    }
    UpdateButton();
}

Routine PopupBox::Reveal(Kind kind) {
    // Pays before anything is shown: it fills the cells revealed below, and leaving during the
    // reveal costs the player nothing.
    m_PayLoot();
    // Both rows share the panel, and the last box may have been of the other kind.
    for (const auto& cell : m_NormalBoxRewards) cell->SetActive(false);
    for (const auto& cell : m_EpicBoxRewards) cell->SetActive(false);
    m_PanelRewards->SetActive(true);
    for (const auto& cell : CellsOf(kind)) {
        cell->SetActive(true);
        co_await WaitSeconds(kRevealSeconds);
        // The player may claim during the wait. That stops the remaining cells, but the events
        // below still go out, so the gold and gem displays catch up.
        if (!m_IsOpening) break;
    }
    EventManager::TriggerEvent("UpdateGold");
    EventManager::TriggerEvent("UpdateDiamond");
}

// Ends an opening at any stage, by the button or through OnDisable. Both boxes go back to idle, so
// it need not know which one was opened.
void PopupBox::OnClaim() {
    m_NormalBox->Play("box1-idle", true, kIdleTrack);
    m_EpicBox->Play("box2-idle", true, kIdleTrack);
    m_PanelRewards->SetActive(false);
    SetOpening(false);
}

// Changes the flag, both box buttons and the back key together. A start and an end have to go
// through here, or the buttons and the back key would no longer match m_IsOpening.
void PopupBox::SetOpening(bool opening) {
    m_IsOpening = opening;
    m_ButtonNormalBox->interactable = m_ButtonEpicBox->interactable = !opening;
    GUIManager::Instance()->HoldBackkey(opening);
}

const std::vector<Ref<UIItemPack>>& PopupBox::CellsOf(Kind kind) const {
    return kind == Kind::Epic ? m_EpicBoxRewards : m_NormalBoxRewards;
}

}  // namespace q7
