#include "services/ads/ClassMyAds.h"

#include "engine/base/Strings.h"
#include "engine/platform/Platform.h"

namespace q7 {
namespace {

enum Field { _DBNAME = 1, _NAME, _LINK, _PACK, _BONUS, _LINKIMAGE, _DES, kFieldCount };

/// How the game's own settings keys begin. A new setting must be covered here.
constexpr std::string_view kGameSettings[] = {"key_",
                                              "Sound",
                                              "Music",
                                              "Vibrate",
                                              "BossEventPoint",
                                              "SuperFetch",
                                              "PlayCount",
                                              "PlayerName",
                                              "CreatePvPName",
                                              "LifeTime",
                                              "SpinTime",
                                              "AdsSpinTime",
                                              "NormalBoxTime",
                                              "AdsNormalBoxTime",
                                              "LastTimeAdd",
                                              "TimeSellPieceDevice",
                                              "IsCheckTimeOpenPack",
                                              "TimeOpenPack",
                                              "TimeNeedToShowPackSaleID",
                                              "IndexStarterPack",
                                              "TotalShowStarterPack",
                                              "ResetIndexStarterPackByDay",
                                              "TimeWatchVideoLast",
                                              "IsFirstFinish",
                                              "IsShowTut",
                                              "_IsActiveFirst",
                                              "Rate_Game",
                                              "_isRate",
                                              "countryCode",
                                              "RemoveAds1",
                                              "AdsManager_",
                                              "FIRSTTIMETOPLAYZZZ"};

std::string WithLargeImage(std::string address) {
    constexpr std::string_view kSmall = "=s144";
    for (size_t at = 0; (at = address.find(kSmall, at)) != std::string::npos;)
        address.replace(at, kSmall.size(), "=s256");
    return address;
}

}  // namespace

bool IsGameSetting(std::string_view key) {
    return std::ranges::any_of(kGameSettings, [key](std::string_view start) { return key.starts_with(start); });
}

std::optional<ClassMyAds> ClassMyAds::Parse(std::string_view record) {
    const std::vector<std::string> fields = Split(record, ',');
    const std::optional<int> bonus = fields.size() >= kFieldCount ? ParseInt(fields[_BONUS]) : std::nullopt;
    if (!bonus) return std::nullopt;
    return ClassMyAds{._dbName = fields[_DBNAME],
                      ._Name = fields[_NAME],
                      ._link = fields[_LINK],
                      ._PackName = fields[_PACK],
                      .Bonus = *bonus,
                      ._LinkImage = WithLargeImage(std::string(Trimmed(fields[_LINKIMAGE]))),
                      ._des = std::string(Trimmed(fields[_DES]))};
}

void ClassMyAds::LoadState() {
    _StateSave = IsGameSetting(_dbName) ? 0 : Platform::Settings().GetInt(_dbName);
}

void ClassMyAds::SaveState(int state) {
    _StateSave = state;
    if (!IsGameSetting(_dbName)) Platform::Settings().SetInt(_dbName, state);
}

}  // namespace q7
