/// The campaign map: opens the nodes up to the first level not yet passed and restores the selection.
#pragma once

#include <array>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace q7 {

class PanelMainMenu;
class UILevelInfo;

class LevelActiveManager : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

    void LoadPlayerLevel();
    /// Moves the marker to the level's node.
    void ActiveSelectedLevel(int level);
    void ShowLevelButton(bool shown);
    void OnHideLevelButton() { ShowLevelButton(false); }
    void OnShowLevelButton() { ShowLevelButton(true); }
    static int GetLevelPassMax();

private:
    void OnCheckingPopupToShowLevelButton();
    /// The nearest node for a level that has none.
    UILevelInfo& Node(int level) const;

    Ref<PanelMainMenu> _PanelMainMenu;
    Template _StarPrefab;
    Ref<SceneObject> _SelectedPoint;
    /// Locked, open and selected.
    std::array<Sprite, 3> _SpriteLevelNormalActive, _SpriteLevelBossActive;
    std::vector<Ref<UILevelInfo>> ListLevel;
    std::vector<Ref<SceneObject>> _PointBosses;
    /// The connectors between the nodes.
    std::vector<Ref<SceneObject>> _PathLines;
    bool IsShowAllLevelButton = true;
};

}  // namespace q7
