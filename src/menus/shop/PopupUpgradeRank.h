/// Raises a part to its second rank, for the pieces collected or for gems.
#pragma once

#include "core/ui/UICanvas.h"
#include "data/ActorKinds.h"

namespace q7 {

class Button;
class Image;
class MachinePart;
class Text;
class UIProgressBar;
class UIUpgradeSuccess;

class PopupUpgradeRank : public UICanvas {
public:
    static constexpr int kGemPrice = 3500;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void Setup(int id, PartType type);
    void OnUpgrade();
    void OnUpgradebyGame();

private:
    /// Null once the part has been ranked up.
    MachinePart* Candidate() const;
    void RankUp(MachinePart& part);

    Ref<Text> m_Title, m_TextOldRankTitle, m_TextNewRankTitle;
    Ref<Image> m_ImageOldItem, m_ImageNewItem;
    Ref<UIProgressBar> m_UIRankProgressBar;
    Ref<Text> m_TextPowerChange, m_TextOldValue1, m_TextNewValue1, m_TextGemPrice;
    Ref<Button> m_ButtonUpgrade, m_ButtonUpgradeByGame, m_ButtonClose, m_ButtonClose2;
    Ref<UIUpgradeSuccess> m_UIUpgradeSuccess;
    int m_DeviceID = 0;
    PartType m_PartType = PartType::MAIN;
};

}  // namespace q7
