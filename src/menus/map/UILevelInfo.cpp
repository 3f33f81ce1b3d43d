/*
 * Drives one map node: its locked, open or selected picture, its number and its rows of stars.
 * SetUp must come first, as it supplies the references and finds the child objects that the other
 * methods use. A tap then leads through a squeeze to Choose, which moves the selection, dims the
 * star rows of the other difficulties and updates the main menu. LevelActiveManager calls Choose
 * directly when it restores the selection.
 */
#include "menus/map/UILevelInfo.h"

#include "core/audio/SoundManager.h"
#include "data/profile/PlayerProfile.h"
#include "menus/common/MenuTools.h"
#include "menus/main/PanelMainMenu.h"
#include "menus/map/LevelActiveManager.h"

namespace q7 {

namespace {

constexpr int kStarsInRow = 3;
constexpr float kStarPitch = 40;
constexpr float kStarSize = 32;
constexpr float kOtherRowsAlpha = 0.4f;

}  // namespace

void UILevelInfo::OnCreate() {
    GetComponent<Button>()->clicked.Add({this, &UILevelInfo::OnSelect});
}

void UILevelInfo::SetUp(int level, const std::array<Sprite, 3>& sprites, Template star, Ref<PanelMainMenu> menu,
                        Ref<LevelActiveManager> map) {
    _IndexLevel = level;
    _SpriteActive = sprites;
    _StarPrefab = star;
    _PanelMainMenu = menu;
    m_Map = map;
    // Later loads refresh the references above, but the child objects are found and placed only
    // once.
    if (_StarViewContent) return;

    _StarViewContent = Self().Child(0);
    _StarViewContent->SetLocalPosition({_StarViewContent->LocalPosition().x, IsBossLevel(level) ? 120 : 60, 0});
    _TxtLevelIndex = Self().Child(1);
    _TxtLevelIndex->Child(0)->GetComponent<Text>()->SetNumber(level);
    _TxtLevelIndex->Rect().SetAnchoredPosition({0, -75});
    _TxtLevelIndex->SetActive(false);
}

void UILevelInfo::ActiveLevel() {
    LoadStarView();
    _TxtLevelIndex->SetActive(true);
    SetLook(kOpen);
}

void UILevelInfo::DisActiveLevel() {
    _StarViewContent->SetActive(false);
    ClearStars();
    _TxtLevelIndex->SetActive(false);
    SetLook(kLocked);
}

void UILevelInfo::OnSelect() {
    // After 4 passed levels node 5 can be taken and node 6 cannot. The node already selected
    // ignores taps.
    if (_IsSelect || _IndexLevel > Profile().GetLevelPass() + 1) return;
    SoundManager::Instance()->PlaySelectMapEffect();
    Squeeze(this, 0.05f, {this, &UILevelInfo::Choose});
}

void UILevelInfo::Choose() {
    OnSetLevelSelect();
    UpdateStarByGameMode();
    ChangeViewMainMenyByGameMode();
}

void UILevelInfo::OnSetLevelSelect() {
    _IsSelect = true;
    m_Map->ActiveSelectedLevel(_IndexLevel);
    SetLook(kSelected);
    _PanelMainMenu->SetLevelCurrent(this);
    _PanelMainMenu->SetSelectedEffect(this, IsBossLevel(_IndexLevel));
    Profile().m_SelectedLevel = _IndexLevel;
}

// Stars return to full alpha, undoing the dimming from LoadStarByMode. The profile's selected
// level is left as it is.
void UILevelInfo::OnCancleSelect() {
    _IsSelect = false;
    SetLook(kOpen);
    for (const Ref<SceneObject>& star : _StarViewContent->Children()) star->GetComponent<Image>()->SetAlpha(1);
}

void UILevelInfo::SetAvatar() {
    _PanelMainMenu->SetAvatarPosition(Self().Rect().AnchoredPosition() + Vec2(100, 50));
}

void UILevelInfo::UpdateStarByGameMode() {
    LoadStarByMode(Profile().GetSelectedGameModeByLevel(_IndexLevel));
}

void UILevelInfo::ChangeViewMainMenyByGameMode() {
    _PanelMainMenu->SetGameModeMax(_modeMax);
    _PanelMainMenu->ChangeViewGameModeByLevel();
}

void UILevelInfo::OnSelectMode(int mode) {
    if (!_IsSelect) return;
    // Modes count from 1 here, and a value other than 1 or 2 means CRAZY.
    Profile().SetSelectedGameModeByLevel(_IndexLevel, mode == 1   ? GameMode::NORMAL
                                                      : mode == 2 ? GameMode::HARD
                                                                  : GameMode::CRAZY);
    UpdateStarByGameMode();
}

void UILevelInfo::SetLook(Look look) {
    SetNativeSprite(GetComponent<Image>(), _SpriteActive[look]);
}

void UILevelInfo::LoadStarView() {
    ClearStars();
    _StarViewContent->SetActive(true);
    const std::array<int, 3> earned = Profile().GetStarProgressByLevel(_IndexLevel);
    // A star on one difficulty opens the next.
    _modeMax = earned[1] > 0 ? 3 : earned[0] > 0 ? 2 : 1;
    // One row for each open difficulty. Earned stars of 3, 1 and 0 give three rows: the first all
    // white, the second with one white star, the third with none.
    for (int row = 0; row < _modeMax; ++row) {
        for (int column = 0; column < kStarsInRow; ++column) {
            // Creation order matters, because LoadStarByMode works out a star's row from its child
            // index.
            const Ref<Image> star = _StarPrefab.Instantiate<Image>(_StarViewContent);
            star->Self().Rect().SetSize(Vec2(kStarSize));
            star->Self().Rect().SetAnchoredPosition(Vec2(column, row) * kStarPitch);
            if (column < earned[static_cast<size_t>(row)]) star->color = kWhite;
        }
    }
}

void UILevelInfo::ClearStars() {
    // Destroyed objects last until the frame ends, and would be counted among the new ones.
    while (const Ref<SceneObject> star = _StarViewContent->Child(0)) {
        star->SetActive(false);
        // Detaching also moves the next star to index 0, without which the loop would not end.
        star->SetParent(nullptr);
        Destroy(star);
    }
}

void UILevelInfo::LoadStarByMode(GameMode mode) {
    for (int i = 0; i < _StarViewContent->ChildCount(); ++i) {
        // Child 4 lies in row 1, as 4 / 3 is 1, so the values of GameMode must follow the order of
        // the rows.
        const bool isChosenRow = i / kStarsInRow == static_cast<int>(mode);
        _StarViewContent->Child(i)->GetComponent<Image>()->SetAlpha(isChosenRow ? 1 : kOtherRowsAlpha);
    }
}

}  // namespace q7
