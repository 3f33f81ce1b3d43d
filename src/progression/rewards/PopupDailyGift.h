/// The 28-day calendar, of which one day is claimed on each new calendar day.
#pragma once

#include "core/ui/UICanvas.h"

namespace q7 {

class Button;
class UIDailyGiftItem;

class PopupDailyGift : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnClose() override;

    /// `closedAfterClaim` runs once, and only if the gift is claimed in this opening.
    void Setup(bool enableClaim, Callback closedAfterClaim);
    void OnClaim();

private:
    void LoadDailyGift();
    void ScrollTo(UIDailyGiftItem& cell);
    void ShowButtons(bool canClaim);

    Ref<SceneObject> m_ScrollContent, m_ImageCurrentDailyGift;
    std::vector<Ref<UIDailyGiftItem>> Gifts;
    Ref<Button> _btClose, _btClaim;

    /// The day shown as today, from 0.
    int DayCount = 0;
    Callback m_ClosedAfterClaim;
    TaskId m_AutoClose = TaskId::None;
};

}  // namespace q7
