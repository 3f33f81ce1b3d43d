#pragma once

namespace q7 {

enum class PlayMode { PM_CAMPAIGN, PM_ENDLESS, PM_PVP, PM_ENDLESS_EDITOR, PM_TRIAL, PM_BOSS_EVENT };

/// The difficulty of a campaign level.
enum class GameMode { NORMAL, HARD, CRAZY };

/// TOUCH keeps the ship just above the finger; DRAG keeps the offset it had when the finger came down.
enum class ControlMode { TOUCH, DRAG };

/// The kind of part being tried out from the upgrade shop.
enum class TRIAL_TYPE { NONE, MAIN_SHIP, SUB_SHIP, CORE_POWER, PET };

/// The currency a duel is staked in.
enum class BettingMode { GOLD, DIAMOND };

}  // namespace q7
