#pragma once

#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/render/Sprite.h"

namespace q7 {

class Button;
class Image;

struct SpriteDevice {
    void Describe(Fields& fields);

    int id = 0;
    Sprite sprite;
};

/// Warns that the ships are too weak for a level, and offers the upgrade shop. Each answer puts off the next warning.
class PopupUpgradeRemind : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnBack() override { OnCancel(); }

    void Setup(int level);
    void OnContinuePlay();
    void OnUpgrade();
    void OnCancel();

    int m_SelectedLevel = 1;

private:
    Ref<Button> m_ButtonContinue, m_ButtonUpgrade, m_ButtonCancel;
    Ref<Image> m_ImageMainShip;
    std::vector<Ref<Image>> m_ImageSubShips;
    std::vector<SpriteDevice> m_MainShipSprites, m_SubShipSprites;
};

}  // namespace q7
