#pragma once

#include <array>
#include <vector>

#include "data/Economy.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace q7 {

class Button;
class Image;
class Text;
class UIImageState;

/// The look of one pre-booster slot on the loadout popup.
class UIPreBooster : public Component {
public:
    enum class State { Empty = -1, Available, Selected };

    void Describe(Fields& fields) override;
    void SetState(State state);
    void SetAmount(int amount);

private:
    Ref<SceneObject> m_ButtonAdd, m_ImageSelected;
    Ref<Image> m_ImageButton, m_ImageAdd;
    Ref<Text> m_LabelAmount;
    /// The marker's icon with stock, and without.
    std::array<Sprite, 2> m_ButtonAddSprites;
    Color m_DisableColor;
};

/// Takes super pre-boosters from the stock, one a tap, up to what the ship can carry. One more tap puts them all back.
class UISuperPrebooster : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Setup(SuperPreBoosterType type, int remaining);
    void UpdateRemainingPreBooster();
    void OnActive();
    void OnClear();
    void OnAddMore();

    int m_CurrentActive = 0;
    int m_RemainingAmount = 0;

private:
    void OnPressed();
    void UpdateActiveState();
    void Turn(bool on);

    SuperPreBoosterType m_PreboosterID = SuperPreBoosterType::SUPER_SHIELD;
    Ref<Text> m_LabelRemaining;
    Ref<Button> m_ButtonActive, m_ButtonAdd;
    Ref<Image> m_ImageButton;
    /// On, then off.
    std::array<Sprite, 2> m_StateButtonSprites;
    std::vector<Ref<UIImageState>> m_ImageActiveLevels;
    int m_MaxAmount = 1;
};

}  // namespace q7
