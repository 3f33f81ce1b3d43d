/*
 * Keeps a CardElement for each catalogue card and refills them on opening and on the
 * UpdateCardInfo event. A group is not tied to a card for good: UpdateCardInfo matches them by
 * position in a sorted list, and Fill then writes the group or hides it.
 */
#include "menus/perks/PopupCard.h"

#include "data/catalogue/GameData.h"
#include "menus/common/MenuTools.h"
#include "menus/perks/CardElement.h"

namespace q7 {

void PopupCard::CardIconSetting::Describe(Fields& fields) {
    fields("id", id);
    fields("SpriteCard", SpriteCard);
}

void PopupCard::Describe(Fields& fields) {
    TabScreen::Describe(fields);
    fields("_ContentParent", _ContentParent);
    fields("_PrefabElement", _PrefabElement);
    fields("_CardIconSetting", _CardIconSetting);
    fields("SpriteVip", SpriteVip);
    fields("_BtClose", _BtClose);
}

void PopupCard::OnCreate() {
    Init(false);
    EventManager::StartListening("UpdateCardInfo", {this, &PopupCard::UpdateCardInfo});
}

void PopupCard::OnEnable() {
    // Only missing groups are made, so reopening reuses the old ones. This must precede
    // UpdateCardInfo, which fills no more groups than exist.
    while (_cardElementList.size() < Catalogue().GetCardInfoList().size()) {
        _cardElementList.push_back(_PrefabElement.Instantiate<CardElement>(_ContentParent));
    }
    EventManager::TriggerEvent("HideCrossAds");
    UpdateCardInfo();
    TabScreen::OnEnable();
}

void PopupCard::UpdateCardInfo() {
    std::vector<const CardInfo*> cards;
    for (const CardInfo& card : Catalogue().GetCardInfoList()) cards.push_back(&card);
    // Sorting pointers leaves the catalogue itself in its own order.
    std::ranges::stable_sort(cards, {}, &CardInfo::requireVip);
    for (size_t i = 0; i < std::min(cards.size(), _cardElementList.size()); ++i) {
        // Each group in turn moves to the front, so the last one ends on top: ranks 0, 1, 2 are
        // shown as 2, 1, 0.
        _cardElementList[i]->Self().SetAsFirstSibling();
        Fill(*_cardElementList[i], *cards[i]);
    }
}

void PopupCard::Fill(CardElement& group, const CardInfo& card) const {
    const auto icons = std::ranges::find(_CardIconSetting, card.id, &CardIconSetting::id);
    const bool canBeSold = icons != _CardIconSetting.end() && Catalogue().GetCardPrice(card.id);
    group.SetActive(canBeSold);
    // Leaving here also keeps the icons iterator from being used when the card has no icon entry.
    if (!canBeSold) return;

    group.Self().SetName(fmt::format("Card{}", card.id));
    group.Setup(card);
    for (int level = 1; level <= CardInfo::kMaxLevel; ++level) {
        group.SetupCard(card, level, SpriteAt(icons->SpriteCard, level - 1), SpriteAt(SpriteVip, card.requireVip - 1));
    }
}

}  // namespace q7
