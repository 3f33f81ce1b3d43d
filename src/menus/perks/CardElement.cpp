/*
 * Fills the view of one card: the texts that its levels share, and one UICard for each level.
 * Setup writes the shared texts and SetupCard a single level; both format their numbers with
 * ValueText, so the total and the level values read alike.
 */
#include "menus/perks/CardElement.h"

#include "data/catalogue/CardInfo.h"
#include "data/profile/PlayerProfile.h"
#include "menus/common/MenuTools.h"
#include "menus/perks/UICard.h"

namespace q7 {

namespace {

/// Its values are world units, which read better ten times as large.
constexpr int kMagnetCard = 1;

// The g format drops trailing zeros: 1.5 reads as 15 on the magnet card and as 1.5 on another,
// followed by the card's attribute string.
std::string ValueText(const CardInfo& card, float value) {
    return fmt::format("{:g}{}", card.id == kMagnetCard ? value * 10 : value, card.attributeString);
}

}  // namespace

void CardElement::Describe(Fields& fields) {
    fields("_myCards", _myCards);
    fields("_txtName", _txtName);
    fields("_txtDes", _txtDes);
    fields("_txtTotal", _txtTotal);
}

void CardElement::Setup(const CardInfo& card) {
    SetupName(card.GetTitle());
    SetupDescription(card.GetDescription());
    SetLabelTotal(ValueText(card, Profile().GetTotalValueByCardID(card.id)));
}

void CardElement::SetupName(std::string_view name) {
    _txtName->SetText(name);
}

void CardElement::SetupDescription(std::string_view description) {
    _txtDes->SetText(description);
}

void CardElement::SetLabelTotal(std::string_view total) {
    _txtTotal->SetText(total);
}

void CardElement::SetupCard(const CardInfo& card, int level, Sprite icon, Sprite vipBadge) {
    // Levels count from 1 and the views from 0. A level of 0, or one beyond the views, makes at()
    // throw.
    UICard& view = *_myCards.at(static_cast<size_t>(level - 1));
    // Init comes first because CheckUnlock looks up ownership by the id and level stored here.
    view.Init(card.id, level);
    view.SetRequiredVip(card.requireVip);
    view.SetVipImage(std::move(vipBadge));
    view.CheckUnlock();
    view.SetIcon(std::move(icon));
    view.SetInfo(ValueText(card, card.GetValueByLevel(level)));
    view.SetUnlockCondition(card.GetRequireStar(level));
    view.SetGoldValue(card.GetPrice(level));
    view.SetGemValue(card.GetDiamondPrice(level));
}

}  // namespace q7
