/// The settings keys and text ids of the menus.
#pragma once

namespace q7 {

/// The stored settings of the menus, all integers that start at 0.
namespace MenuKey {

inline constexpr const char* kLaunched = "key_first_time";
inline constexpr const char* kFirstFinish = "IsFirstFinish";
// The player has pressed that tab of the navigation bar.
inline constexpr const char* kUpgradeTabUsed = "IsShowTutButtonUpgrade";
inline constexpr const char* kSkillTabUsed = "IsShowTutButtonUpgradeSkill";
// That screen has explained itself.
inline constexpr const char* kUpgradeExplained = "IsShowTutorialUpgradeShip";
inline constexpr const char* kSkillsExplained = "IsShowTutorialUpgradeSkill";
/// Followed by a level: its node has been shown open.
inline constexpr const char* kNodeSeen = "_IsActiveFirst";
inline constexpr const char* kEndlessEditor = "key_endlessEditor";
inline constexpr const char* kDuelNameChosen = "CreatePvPName";
inline constexpr const char* kRateAnswer = "Rate_Game";
inline constexpr const char* kRatePromptShown = "_isRate";

}  // namespace MenuKey

/// The texts that the menus' code puts together.
namespace MenuText {

inline constexpr int kCardUnlocked = 75;
inline constexpr int kUnlocked = 76;
inline constexpr int kLogIn = 81;
inline constexpr int kNotice = 83;
inline constexpr int kStarsNeeded = 85;
inline constexpr int kLevel = 86;
inline constexpr int kReward = 99;
inline constexpr int kYouReceived = 100;
inline constexpr int kRequires = 106;
inline constexpr int kStars = 126;
inline constexpr int kExplainUpgrades = 127;
inline constexpr int kExplainSkills = 128;
inline constexpr int kVisitUpgrades = 131;
inline constexpr int kVisitSkills = 132;
inline constexpr int kGems = 139;
inline constexpr int kTopRankMessage = 201;
inline constexpr int kTopRankTitle = 202;
inline constexpr int kVip = 242;
inline constexpr int kDuelLocked = 251;
inline constexpr int kRankGain = 294;
inline constexpr int kAttack = 297;
inline constexpr int kPower = 298;
inline constexpr int kUnlockFirst = 301;
inline constexpr int kSoldOut = 305;
inline constexpr int kMessage = 654;
inline constexpr int kUnlockAtLevel = 655;
inline constexpr int kNeedOneStar = 656;
inline constexpr int kNoGiftCode = 658;

}  // namespace MenuText

}  // namespace q7
