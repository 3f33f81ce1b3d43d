#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace q7 {

class Image;
class Text;

/// The ship's HP bar, which turns from green to red.
class UIHpBar : public Component {
public:
    void Describe(Fields& fields) override;
    void SetCurrentHpBar(float percent);

    Ref<Image> m_Background, m_ProgresBar;
    /// At 100, 75, 50, 25 and 0 percent.
    Color m_Color1, m_Color2, m_Color3, m_Color4, m_Color5;
};

/// Follows the ship with what is left of its shield.
class UIShieldTime : public Component {
public:
    void Describe(Fields& fields) override;
    void OnLateFrame() override;

    void SetOwner(Ref<SceneObject> owner) { m_Owner = owner; }
    void SetShieldTimePer(int percent);
    void SetActiveShieldTime(bool active);

private:
    Ref<SceneObject> m_Owner;
    Ref<Text> m_ShieldTimeText;
    bool IsShieldTime = false;
};

/// The kill counter of the endless mode and the duel.
class UIDestroyedEnemy : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    Ref<Text> m_LabelDestroyed;
};

/// Tells the duellists that the last half minute has begun.
class UIPvPWarning : public Component {
public:
    /// The texts for the player who is ahead, and for the one behind.
    static constexpr int kOpponentHasTime = 590;
    static constexpr int kYouHaveTime = 591;

    void Describe(Fields& fields) override;
    void Setup(bool isWin);

private:
    Ref<Text> m_TextWarning;
};

/// Lets the victory banner's appear clip start its rig.
class UIWinText : public Component {
public:
    void Describe(Fields& fields) override;
    void OnPlayStartAnim();
};

/// Lets the defeat banner's appear clip start its rig.
class UIDefeateText : public Component {
public:
    void Describe(Fields& fields) override;
    void OnPlayStartAnim();
};

/// Marks the buttons of the super pre-boosters.
class UIButtonSuperBooster : public Component {};

/// Four texts of a count-down. It rewinds to the first; the template's clip does the counting.
class PanelCountDown : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Rewind(); }
    void OnDisable() override { Rewind(); }

private:
    void Rewind();

    Ref<SceneObject> text1, text2, text3, textFinal;
};

}  // namespace q7
