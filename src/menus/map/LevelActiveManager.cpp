/*
 * Sets up the campaign map from the player's progress and keeps the route in step with popups and
 * the view. Each load configures every node, opens those reached, moves the view to the selected
 * one and restores or advances the selection. Popup events hide or show the whole route, and while
 * it is shown each frame switches off the nodes and boss markers too far outside the view.
 */
#include "menus/map/LevelActiveManager.h"

#include "data/profile/PlayerProfile.h"
#include "engine/render/Camera.h"
#include "menus/common/MenuTools.h"
#include "menus/main/PanelMainMenu.h"
#include "menus/map/UILevelInfo.h"

namespace q7 {

namespace {

// How far outside the view things are still shown, in widths of it.
constexpr float kNodeMargin = 0.1f;
constexpr float kBossMarkerMargin = 0.5f;

void Cull(SceneObject& object, float margin) {
    // The view spans 0 to 1, so with a margin of 0.1 a node at 1.05 stays on and one at 1.2 goes
    // off. Only x is tested.
    const float x = Camera::WorldToViewport(object.Position()).x;
    object.SetActive(x > -margin && x < 1 + margin);
}

std::string SeenKey(int level) {
    return MenuKey::kNodeSeen + std::to_string(level);
}

}  // namespace

void LevelActiveManager::Describe(Fields& fields) {
    fields("_PanelMainMenu", _PanelMainMenu);
    fields("_StarPrefab", _StarPrefab);
    fields("_SelectedPoint", _SelectedPoint);
    fields("_SpriteLevelNormalActive", _SpriteLevelNormalActive);
    fields("_SpriteLevelBossActive", _SpriteLevelBossActive);
    fields("ListLevel", ListLevel);
    fields("_PointBosses", _PointBosses);
    fields("_PathLines", _PathLines);
}

void LevelActiveManager::OnCreate() {
    LoadPlayerLevel();
    EventManager::StartListening("PopupOpen", {this, &LevelActiveManager::OnCheckingPopupToShowLevelButton});
    EventManager::StartListening("PopupClose", {this, &LevelActiveManager::OnCheckingPopupToShowLevelButton});
    EventManager::StartListening("UpdateLevel", {this, &LevelActiveManager::LoadPlayerLevel});
}

void LevelActiveManager::OnFrame() {
    // A hidden route must skip the culling, which would switch its nodes on again.
    if (!IsShowAllLevelButton) return;
    for (const Ref<UILevelInfo>& node : ListLevel) Cull(node->Self(), kNodeMargin);
    for (const Ref<SceneObject>& marker : _PointBosses) Cull(*marker, kBossMarkerMargin);
}

void LevelActiveManager::LoadPlayerLevel() {
    if (ListLevel.empty()) return;
    const int nodes = static_cast<int>(ListLevel.size());
    // With 7 levels passed, node 8 is the last open one, unless LevelMax or the number of nodes is
    // lower.
    const int lastOpen = std::clamp(GetLevelPassMax() + 1, 1, std::min(PlayerProfile::LevelMax, nodes));
    const int selected = std::clamp(Profile().m_SelectedLevel, 1, lastOpen);
    SettingsStore& settings = Platform::Settings();
    const bool isNewlyOpen = settings.GetInt(SeenKey(lastOpen)) == 0;

    for (int level = 1; level <= nodes; ++level) {
        UILevelInfo& node = Node(level);
        const auto& sprites = UILevelInfo::IsBossLevel(level) ? _SpriteLevelBossActive : _SpriteLevelNormalActive;
        node.SetUp(level, sprites, _StarPrefab, _PanelMainMenu, this);
        if (level <= lastOpen) {
            node.ActiveLevel();
        } else {
            node.DisActiveLevel();
        }
        // The last open level's flag is left alone here, since it tells whether the selection
        // still has to move on.
        if (level != lastOpen) settings.SetInt(SeenKey(level), level < lastOpen ? 1 : 0);
    }
    _PanelMainMenu->UpdateView(kCanvasSize.x / 2 - Node(selected).Self().Rect().AnchoredPosition().x);
    Node(lastOpen).SetAvatar();

    // Passing the last open level moves the selection on, once.
    const bool movesOn = isNewlyOpen && selected == lastOpen - 1;
    // With level 8 newly open and 7 selected, 8 is chosen and marked as seen. If the player then
    // goes back to 7, the next load keeps 7.
    if (movesOn) settings.SetInt(SeenKey(lastOpen), 1);
    Node(movesOn ? lastOpen : selected).Choose();
}

void LevelActiveManager::ActiveSelectedLevel(int level) {
    if (!ListLevel.empty()) _SelectedPoint->SetPosition(Node(level).Position());
}

void LevelActiveManager::ShowLevelButton(bool shown) {
    if (std::exchange(IsShowAllLevelButton, shown) == shown) return;
    // Without its nodes the rest of the route would lead nowhere, so it goes and comes back with them. The nodes come
    // back through the culling of the next frame.
    for (const Ref<SceneObject>& line : _PathLines) line->SetActive(shown);
    _SelectedPoint->SetActive(shown);
    _PanelMainMenu->ShowAvatar(shown);
    if (shown) return;
    for (const Ref<UILevelInfo>& node : ListLevel) node->SetActive(false);
}

int LevelActiveManager::GetLevelPassMax() {
    return Profile().GetLevelPass();
}

void LevelActiveManager::OnCheckingPopupToShowLevelButton() {
    // Both events come here and the list decides, so closing one of two open popups leaves the
    // route hidden.
    ShowLevelButton(Gui().m_CurrentOpenedPopup.empty());
}

UILevelInfo& LevelActiveManager::Node(int level) const {
    // Level 1 sits at index 0. The list must not be empty, which the two callers check first.
    return *ListLevel[static_cast<size_t>(std::clamp(level, 1, static_cast<int>(ListLevel.size())) - 1)];
}

}  // namespace q7
