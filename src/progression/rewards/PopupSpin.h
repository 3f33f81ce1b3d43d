/// The lucky wheel. A spin is aimed at a weighted slot, and pays the one that stops under the pointer.
#pragma once

#include <array>

#include "core/framework/ChanceTable.h"
#include "core/ui/UICanvas.h"
#include "engine/render/Sprite.h"

namespace q7 {

class Button;
class DeclaredTween;
class Image;
class Text;

class PopupSpin : public UICanvas {
public:
    static constexpr int kSlots = 12;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnClose() override;

    void Setup();
    /// With a ticket.
    void OnSpin();
    void OnSpinFree();
    void OnSpinByGold();
    void OnSpinByWatch();
    void OnClosePanelOutOfTicket() { m_PanelOutOfTicket->SetActive(false); }

    int SlotUnderPointer() const;
    int AimedSlot() const { return m_AimedSlot; }

    bool IsSpinning = false;

private:
    void OnBuyIAPTickets();
    void OnWatchSuccess();
    void OnWatchFail() { m_IsWaitingAds = false; }
    void UpdateTickets();
    void UpdateButtons();
    void SetSpinning(bool spinning);
    void StartSpin();
    Routine Spin(float travel, Callback pay);
    void Turn(float speed);
    void GrantSlot(int slot);
    void KeepAmountsUpright();

    Ref<SceneObject> m_SpinnerImage;
    /// Degrees per second, each second. The aim counts on the template's values: change them and it misses.
    float m_AccelerationUp = 0;
    float m_AccelerationDown = 0;
    float m_TimeSpeedUp = 0;
    std::vector<Ref<Image>> m_RewardImages, m_HightlightImages;
    std::vector<Ref<Text>> m_RewardAmounts;
    Ref<SceneObject> m_PrizeObject, m_ImagePiece, m_PanelOutOfTicket, m_PanelFreeCooldown, m_PanelAdsCooldown;
    Ref<Image> m_PrizeImage;
    Ref<Text> m_AmountText;
    /// What the prize shows for each slot: the slot's own picture.
    std::vector<Sprite> m_PrizeSprite;
    Ref<Text> m_LabelRemainSpin, m_LabelSpinCost, m_LabelSpinCost2, m_LabelFreeCooldownTime, m_LabelWatchCooldownTime;
    Ref<Text> m_LabelIAPAmount, m_LabelIAPPrice;
    Ref<Button> m_ButtonSpin, m_ButtonClose, m_ButtonWatch, m_ButtonGold, m_ButtonFree, m_ButtonIAPSpin;
    /// Active, inactive.
    std::array<Sprite, 2> m_ButtonFreeSprites, m_ButtonAdsSprites;
    Ref<DeclaredTween> m_FreePulse;

    ChanceTable<int> m_RewardChanceTable;
    /// How far the wheel has turned clockwise, in [0, 360).
    float delta = 0;
    int m_AimedSlot = 0;
    /// The aimed slot until the wheel has stopped: it is what an interrupted spin pays.
    int m_PrizeSlot = 0;
    bool m_IsWaitingAds = false;
};

}  // namespace q7
