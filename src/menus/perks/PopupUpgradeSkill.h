/// The skills screen: a page for each kind of part that a skill can belong to.
#pragma once

#include <array>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "menus/common/TabScreen.h"

namespace q7 {

class SkillItem;
struct SkillInfo;

class PopupUpgradeSkill : public TabScreen {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnClose() override;

    void Setup();
    void OnOpenMainShipPanel() { ShowPage(1); }
    void OnOpenSubShipPanel() { ShowPage(2); }
    void OnOpenPowerCorePanel() { ShowPage(3); }

private:
    /// A skill to list, with its icon for each level.
    struct Icon {
        void Describe(Fields& fields);

        int id = 0;
        std::array<Sprite, 5> _ImageIcons;
    };

    void FileUnderPart(SkillItem& row, const SkillInfo& skill);
    void ShowPage(int page);
    Routine Explain();

    std::vector<Ref<SceneObject>> _ParentContents;
    Template _ChildClone;
    std::vector<Icon> _Icons;
    /// The parts' badges, from id 1.
    std::vector<Sprite> MainShipSprite, SubShipSprite, CorePowerSprite;
    /// Normal and selected.
    std::array<Sprite, 2> m_TitleButtonSprites;
    Ref<Button> _btBack, _btnMainShip, _btnSubShip, _btnPowerCore;
    Ref<SceneObject> m_PanelMainShip, m_PanelSubShip, m_PanelPowerCore;
    /// In the order of _Icons.
    std::vector<Ref<SkillItem>> m_UISkillList;
    /// The page, from 1. It is kept between openings.
    int m_CurrentState = 1;
};

}  // namespace q7
