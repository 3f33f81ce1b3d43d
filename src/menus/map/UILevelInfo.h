/// One node of the campaign map, with a row of stars for every difficulty that can be played.
#pragma once

#include <array>

#include "data/GameModes.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace q7 {

class LevelActiveManager;
class PanelMainMenu;

class UILevelInfo : public Component {
public:
    static constexpr bool IsBossLevel(int level) { return level > 0 && level % 5 == 0; }

    void OnCreate() override;

    /// The sprites are for the locked, open and selected node.
    void SetUp(int level, const std::array<Sprite, 3>& sprites, Template star, Ref<PanelMainMenu> menu,
               Ref<LevelActiveManager> map);
    void ActiveLevel();
    void DisActiveLevel();
    /// A tap.
    void OnSelect();
    /// Makes this the level to play, and shows its difficulties.
    void Choose();
    void OnCancleSelect();
    void SetAvatar();
    void UpdateStarByGameMode();
    void ChangeViewMainMenyByGameMode();
    /// 1 for normal, 2 for hard, else crazy.
    void OnSelectMode(int mode);

private:
    enum Look { kLocked, kOpen, kSelected };

    void SetLook(Look look);
    void OnSetLevelSelect();
    void LoadStarView();
    void ClearStars();
    void LoadStarByMode(GameMode mode);

    int _IndexLevel = 0;
    std::array<Sprite, 3> _SpriteActive;
    Template _StarPrefab;
    Ref<PanelMainMenu> _PanelMainMenu;
    Ref<LevelActiveManager> m_Map;
    /// The first two children, until the selection ring is put before them.
    Ref<SceneObject> _StarViewContent, _TxtLevelIndex;
    /// The difficulties that can be chosen, 1 to 3.
    int _modeMax = 1;
    bool _IsSelect = false;
};

}  // namespace q7
