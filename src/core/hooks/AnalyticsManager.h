/// The points at which the game would report to an analytics service. None is connected, so nothing leaves the device.
#pragma once

#include "data/Economy.h"
#include "data/GameModes.h"
#include "engine/scene/Component.h"

namespace q7 {

enum class VideoRewardType { ASK_LIFE, REVIVE, GET_GEM, RESELECT, SPIN, BOX };

class AnalyticsManager : public Component {
public:
    void LogEvent(std::string_view /*name*/, std::string_view /*parameter*/, double /*value*/) {}
    void LogScene(std::string_view /*screen*/) {}
    void SetLevelToUserProperty(int /*level*/) {}

    // Play
    void LogEventPlayGameMode(PlayMode /*mode*/) {}
    void LogEventPlayLevel(int /*level*/) {}
    void LogEventWinLevel(int /*level*/, GameMode /*mode*/) {}
    void LogEventLoseLevel(int /*level*/, GameMode /*mode*/) {}
    void LogEventRevive(int /*level*/, int /*kind*/) {}
    void LogAskLife(int /*level*/) {}
    void LogUseBooster(int /*boosterID*/) {}
    void LogEventEndless() {}
    void LogEventLoseEndless(double /*seconds*/) {}
    void LogPlayEndlessTotalWave(int /*waves*/) {}
    void LogPlayPvPModeGold(int /*stake*/) {}
    void LogPlayPvPModeGem(int /*stake*/) {}
    void LogOpponentRange(std::string_view /*range*/) {}
    void LogWinPvP() {}
    void LogLosePvP() {}
    void LogClickBossMode() {}
    void LogPlayBossMode() {}
    void LogByLifeBossMode() {}

    // Upgrades
    void UpgradeSkill(int /*id*/, int /*level*/) {}
    void UpgradeMainShip(int /*id*/, int /*level*/) {}
    void UpgradeSubShip(int /*id*/, int /*level*/) {}
    void UpgradeCorePower(int /*id*/, int /*level*/) {}
    void UnlockCard(int /*id*/, int /*level*/) {}

    // Rewards
    void LogEventShowRewardVideo(Item /*reward*/, bool /*watched*/) {}
    void LogWatchVideo(VideoRewardType /*type*/) {}
    void LogSpin(Item /*item*/, int /*amount*/) {}
    void LogOpenNormalBox(const std::vector<Item>& /*items*/, const std::vector<int>& /*amounts*/) {}
    void LogOpenEpicBox(const std::vector<Item>& /*items*/, const std::vector<int>& /*amounts*/) {}
    void LogClaimEpicBoxLucky() {}

    // Money
    void OpenIAP(int /*packID*/) {}
    void LogBuyIAPSuccess(std::string_view /*packID*/, IAP_TYPE /*type*/) {}
    void LogBuyIAPFail(std::string_view /*packID*/, IAP_TYPE /*type*/) {}
    void LogFirstInappPurchase(int /*packID*/, int /*level*/, int /*gamesPlayed*/, int /*firstShipLevel*/) {}
    void LogBuyBooster(int /*boosterID*/) {}
    void LogGoldChannel(CURRENCY_CHANNEL /*channel*/, double /*amount*/) {}
    void LogGemChannel(CURRENCY_CHANNEL /*channel*/, double /*amount*/) {}
    void LogGoldConsumeChannel(CONSUME_CHANNEL /*channel*/, double /*amount*/) {}
    void LogGemConsumeChannel(CONSUME_CHANNEL /*channel*/, double /*amount*/) {}
};

/// Where a service's own library would be wrapped.
class AnalyticsBackend : public Component {
public:
    void LogEvent(std::string_view /*name*/, std::string_view /*parameter*/, int /*value*/) {}
    void LogEvent(std::string_view /*name*/, std::string_view /*parameter*/, double /*value*/) {}
    void SetUserProperty(std::string_view /*name*/, std::string_view /*value*/) {}
    void LogPurchase(double /*amount*/, std::string_view /*currencyCode*/) {}
};

}  // namespace q7
