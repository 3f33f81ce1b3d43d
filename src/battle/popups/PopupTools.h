#pragma once

#include "core/audio/SoundManager.h"
#include "core/flow/GameManager.h"
#include "core/hooks/AnalyticsManager.h"
#include "core/ui/PopupMessage.h"
#include "data/catalogue/GameData.h"
#include "data/profile/ProfileManager.h"
#include "menus/common/MenuTools.h"

namespace q7 {

// What the source files of the battle popups have in common.

/// The texts that their code puts together.
namespace BattleText {

/// HARD and CRAZY follow.
inline constexpr int kNormal = 1;
inline constexpr int kNotEnoughGoldTitle = 61;
inline constexpr int kCancel = 63;
inline constexpr int kWatch = 89;
inline constexpr int kGoToShop = 101;
inline constexpr int kNotEnoughTitle = 102;
inline constexpr int kLives = 103;
inline constexpr int kNotEnoughGold = 104;
inline constexpr int kNotEnoughGems = 105;
inline constexpr int kPickBoosters = 121;
inline constexpr int kReselectTitle = 122;
inline constexpr int kReselectQuestion = 123;
inline constexpr int kFree = 130;
inline constexpr int kDestroy = 161;
inline constexpr int kEnemies = 162;
inline constexpr int kEndless = 163;
inline constexpr int kGems = 235;
inline constexpr int kGold = 236;
inline constexpr int kDuel = 238;
inline constexpr int kTrial = 299;
inline constexpr int kDifficultyLocked = 300;
inline constexpr int kBossEventTitle = 546;

}  // namespace BattleText

namespace BattleColor {

inline constexpr Color kYellow = Color::Bytes(255, 235, 4);
inline constexpr Color kGreen = Color::Bytes(82, 255, 68);
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace BattleColor

/// Sets a popup up and shows it over the one on top.
template <class T, class... Args>
void OpenPopupOver(UIID id, const Args&... setup) {
    const Ref<T> popup = FindScreen<T>(id);
    if (!popup) return;
    popup->Setup(setup...);
    Gui().ShowUIPopup(popup, false);
}

/// The upgrade shop, by way of the navigation bar.
void OpenUpgradeTab();
/// "LEVEL 12".
std::string LevelTitle(int level);
/// "You received 5 lives", in gold, with the picture.
void ShowReceivedMessage(int amount, int unitTextID, const Sprite& picture, Callback closed = {});

}  // namespace q7
