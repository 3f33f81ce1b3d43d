/// Plain views for offers that no screen lays out at present. Each only fills its labels.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace q7 {

class Image;
class Text;

/// A gem pack whose gems are doubled.
class UISpecialOfferDouble : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const Sprite& picture, int oldAmount, int newAmount, int vipPoints, std::string_view price);

private:
    Ref<Image> m_ImagePack;
    Ref<Text> m_TextOldAmount, m_TextNewAmount, m_TextVipPoint, m_TextPrice;
};

/// The gems of a subscription.
class UIPremiumSub : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(int oneTimeGift, int dailyReward, int total, int days);

private:
    Ref<Text> m_TextOneTimeGift, m_TextDailyReward, m_TextTotal, m_TextDays;
};

class UIPremiumSub7Days : public UIPremiumSub {};
class UIPremiumSub30Days : public UIPremiumSub {};

/// One benefit of a VIP rank.
class UIVipBenefit : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const Sprite& badge, const Sprite& headline, int rank, std::string_view description);

private:
    Ref<Image> m_ImageVip, m_ImageHeadline;
    Ref<Text> m_TextRank, m_TextDescription;
};

}  // namespace q7
