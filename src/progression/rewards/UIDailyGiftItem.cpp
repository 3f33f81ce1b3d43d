/*
 * Fills one calendar cell from a gift and the state of its day, and animates the mark when that
 * day is claimed. SetUp decides the fade, the mark and the pulse together; StampClaimed touches
 * the mark alone.
 */
#include "progression/rewards/UIDailyGiftItem.h"

#include "engine/ui/Canvas.h"
#include "progression/ScreenTools.h"

namespace q7 {
namespace {

constexpr int kTextDay = 149;

}  // namespace

void UIDailyGiftItem::Describe(Fields& fields) {
    fields("_imgLayout", _imgLayout);
    fields("_imgGift1", _imgGift1);
    fields("_imgGift2", _imgGift2);
    fields("_txtDay", _txtDay);
    fields("_txtGiftAmount1", _txtGiftAmount1);
    fields("_txtGiftAmount2", _txtGiftAmount2);
    fields("m_ClaimedMark", m_ClaimedMark);
    fields("m_Fade", m_Fade);
    fields("_spriteGiftLayout", _spriteGiftLayout);
}

void UIDailyGiftItem::SetUp(int day, const DailyGiftPack& gift, State state) {
    // The order counts: entry 0 is the currency and entry 1 the item, so a package needs at least
    // two entries.
    const ItemPackage& currency = gift.GetDailyPackage().at(0);
    const ItemPackage& item = gift.GetDailyPackage().at(1);
    const GameManager& game = *GameManager::Instance();
    _imgLayout->sprite = _spriteGiftLayout.at(static_cast<size_t>(gift._DailyGiftType));
    _txtDay->SetText(fmt::format("{} {}", GameText(kTextDay), day));
    _imgGift1->sprite = ItemSprite(item.item);
    _txtGiftAmount1->SetText(fmt::format("x{}", item.GetAmount()));
    _imgGift2->sprite = currency.item == Item::GEM ? game.m_GemIcon : game.m_GoldIcon;
    _txtGiftAmount2->SetNumber(currency.GetAmount());

    m_Fade->alpha = state == State::Claimed ? 0.5f : 1;
    m_ClaimedMark->SetActive(state == State::Claimed);
    // The endless pulse of an earlier Today has to stop before the scale is reset, or it would go
    // on resizing a cell that is no longer today's.
    Tween::KillAll(this);
    Self().SetLocalScale(kOne);
    if (state == State::Today)
        Tween::Scale(this, Vec3(1.1f), 0.7f).WithEase(Ease::Linear).WithLoops(-1, TweenLoop::Yoyo);
}

void UIDailyGiftItem::StampClaimed() {
    m_ClaimedMark->SetActive(true);
    m_ClaimedMark->SetLocalScale(Vec3(2.5f));
    Tween::Scale(m_ClaimedMark, kOne, 0.5f).WithEase(Ease::Linear);
}

}  // namespace q7
