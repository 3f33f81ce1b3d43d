/// The upgrade shop: a page each for the main ships, the sub-ships and the core powers.
#pragma once

#include <array>
#include <vector>

#include "data/ActorKinds.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "menus/common/TabScreen.h"

namespace q7 {

class PanelShop : public TabScreen {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnClose() override;

    void Setup(int openTab) { m_OpenTab = openTab; }
    void OnShowPanelShip() { ShowPage(0); }
    void OnShowPanelMiniShip() { ShowPage(1); }
    void OnShowPanelCorePower() { ShowPage(2); }
    void UpdateContent();

    /// The page to open on: 1 main ships, 2 sub-ships, 3 core powers.
    int m_OpenTab = 1;

private:
    /// A part's pictures: for ranks 1 and 2, one for every ten levels.
    struct IconConfig {
        int id = 0;
        std::array<std::array<Sprite, 5>, 2> rankSprites;
    };

    struct Page {
        void Describe(Fields& fields);

        PartType partType = PartType::MAIN;
        int partCount = 0;
        /// What the entries are called, before their ids.
        std::string entryName;
        Template entry;
        Ref<SceneObject> panel, content, notification;
        Ref<Button> button;
        std::vector<IconConfig> iconConfigs;
    };

    void CreatContent();
    /// None for an index without a page.
    void ShowPage(int index);
    static void ContentMoveInEffect(const Page& page);

    // The first visit walks the player through one upgrade.
    void CheckTutorial();
    void PointAtUpgradeButton();
    void EndTutorial();
    void LockForTutorial(bool locked);

    std::array<Page, 3> m_Pages;
    /// Normal and selected.
    std::array<Sprite, 2> m_TabSprites;
    Ref<Button> m_ButtonBack;
    bool _IsCreatContent = false;
};

}  // namespace q7
