/*
 * Fills pictures and labels from values that the caller has worked out beforehand. Nothing is
 * calculated, compared or kept for later, so Setup has to run again whenever a value changes. It
 * uses the references listed in Describe directly, so they must be set by then.
 */
#include "services/offers/OfferViews.h"

#include "data/GameText.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/Widgets.h"

namespace q7 {

void UISpecialOfferDouble::Describe(Fields& fields) {
    fields("m_ImagePack", m_ImagePack);
    fields("m_TextOldAmount", m_TextOldAmount);
    fields("m_TextNewAmount", m_TextNewAmount);
    fields("m_TextVipPoint", m_TextVipPoint);
    fields("m_TextPrice", m_TextPrice);
}

void UISpecialOfferDouble::Setup(const Sprite& picture, int oldAmount, int newAmount, int vipPoints,
                                 std::string_view price) {
    m_ImagePack->sprite = picture;
    m_TextOldAmount->SetNumber(oldAmount);
    m_TextNewAmount->SetNumber(newAmount);
    m_TextVipPoint->SetText(VipLabel(vipPoints));
    m_TextPrice->SetText(price);
}

void UIPremiumSub::Describe(Fields& fields) {
    fields("m_TextOneTimeGift", m_TextOneTimeGift);
    fields("m_TextDailyReward", m_TextDailyReward);
    fields("m_TextTotal", m_TextTotal);
    fields("m_TextDays", m_TextDays);
}

// The total is shown as passed and not derived from the other numbers. The 7-day and 30-day
// classes inherit this method, so the length comes from the argument and not from the type.
void UIPremiumSub::Setup(int oneTimeGift, int dailyReward, int total, int days) {
    m_TextOneTimeGift->SetNumber(oneTimeGift);
    m_TextDailyReward->SetNumber(dailyReward);
    m_TextTotal->SetNumber(total);
    m_TextDays->SetText(FormatGameText(272, {days}));
}

void UIVipBenefit::Describe(Fields& fields) {
    fields("m_ImageVip", m_ImageVip);
    fields("m_ImageHeadline", m_ImageHeadline);
    fields("m_TextRank", m_TextRank);
    fields("m_TextDescription", m_TextDescription);
}

void UIVipBenefit::Setup(const Sprite& badge, const Sprite& headline, int rank, std::string_view description) {
    m_ImageVip->sprite = badge;
    m_ImageHeadline->sprite = headline;
    // Rank 3 gives game text 240, a space and 3.
    m_TextRank->SetText(fmt::format("{} {}", GameText(240), rank));
    m_TextDescription->SetText(description);
}

}  // namespace q7
