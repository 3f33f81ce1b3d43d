/*
 * Turns a comma-separated record into a ClassMyAds and keeps its state in the platform settings
 * under _dbName. That name comes from the record but shares one key space with the game's own
 * settings, so this code also sorts keys into named, own and foreign. LoadState and SaveState
 * touch the stored settings for foreign names alone. Parse does not read the stored state;
 * LoadState has to be called for that.
 */
#include "services/ads/ClassMyAds.h"

#include <charconv>

#include "data/profile/PlayerProfile.h"
#include "engine/base/Strings.h"
#include "engine/platform/KeptName.h"
#include "engine/platform/Platform.h"

namespace q7 {
namespace {

// Positions in the split record. They start at 1 because piece 0 is not used, which makes
// kFieldCount 8, the least number of pieces a record must have.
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

/// The settings that the game reads by name, which a crowded file keeps before all others. A setting that is read must
/// be listed here (or below).
constexpr std::string_view kNamedSettings[] = {
    "Sound", "Music", "Vibrate", "key_language", "key_god_mode", "key_debug_mode", "BossEventPoint",
    // The copy of the profile, its mark, and a copy that could not be read, kept for mending by hand.
    "SuperFetch", "SuperFetchIsNewer", "SuperFetchUnreadable",
    // The refill units and their times.
    "LifeTime", "SpinTime", "AdsSpinTime", "NormalBoxTime", "AdsNormalBoxTime", "LastTimeAddLifeTime",
    "LastTimeAddSpinTime", "LastTimeAddAdsSpinTime", "LastTimeAddNormalBoxTime", "LastTimeAddAdsNormalBoxTime",
    // The piece offers and the sale phase.
    "TimeSellPieceDevice", "key_main_selling", "key_sub_selling", "key_core_selling", "IsCheckTimeOpenPack",
    "TimeOpenPack", "IndexStarterPack", "TotalShowStarterPack", "ResetIndexStarterPackByDay1",
    "ResetIndexStarterPackByDay2", "ResetIndexStarterPackByDay3", "TimeWatchVideoLast", "countryCode", "PlayerName",
    "RemoveAds1", "AdsManager_FirstInterstitial8", "_isRate", "Rate_Game", "PlayCount",
    // The menus' tutorials and choices.
    "key_first_time", "IsFirstFinish", "IsShowTutButtonUpgrade", "IsShowTutButtonUpgradeSkill",
    "IsShowTutorialUpgradeShip", "IsShowTutorialUpgradeSkill", "key_endlessEditor", "CreatePvPName"};

/// Named settings followed by a number from `first` to `last`.
struct NumberedSettings {
    // Both bounds are inclusive, and the number follows `start` directly.
    std::string_view start;
    int first;
    int last;
};
constexpr NumberedSettings kNumberedSettings[] = {
    // Shown open, for each campaign level.
    {"_IsActiveFirst", 1, PlayerProfile::LevelMax},
    // The later copies that could not be read.
    {"SuperFetchUnreadable.", 2, kMaxKept}};

// Accepts just the spelling the game itself would write. "SuperFetchUnreadable.2" passes, while
// "SuperFetchUnreadable.1" is below the range, ".02" has a leading zero and ".2x" leaves a
// character unread. With no digits at all, or a number too large for int, from_chars reports a
// fault and the key is refused.
bool IsNumbered(std::string_view key, const NumberedSettings& numbered) {
    if (!key.starts_with(numbered.start)) return false;
    const std::string_view digits = key.substr(numbered.start.size());
    int number = 0;
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return fault == std::errc() && end == digits.data() + digits.size() && !digits.starts_with('0') &&
           number >= numbered.first && number <= numbered.last;
}

std::string WithLargeImage(std::string address) {
    constexpr std::string_view kSmall = "=s144";
    // Both sizes have five characters, so the rest of the address does not shift. The search
    // resumes at the replaced spot, which no longer matches, so the loop moves on and ends:
    // "a=s144" becomes "a=s256".
    for (size_t at = 0; (at = address.find(kSmall, at)) != std::string::npos;)
        address.replace(at, kSmall.size(), "=s256");
    return address;
}

}  // namespace

bool IsGameSetting(std::string_view key) {
    return GameSettingKind(key) != SettingKind::kForeign;
}

// The exact names are tried first, because many of them also begin with a prefix from
// kGameSettings and would otherwise count as merely own. "Sound" is kNamed, "Soundtrack" is kOwn
// through its prefix, and "Puzzle" is kForeign. Comparison is case-sensitive.
SettingKind GameSettingKind(std::string_view key) {
    if (std::ranges::find(kNamedSettings, key) != std::end(kNamedSettings) ||
        std::ranges::any_of(kNumberedSettings, [key](const auto& numbered) { return IsNumbered(key, numbered); })) {
        return SettingKind::kNamed;
    }
    const bool isOwn =
        std::ranges::any_of(kGameSettings, [key](std::string_view start) { return key.starts_with(start); });
    return isOwn ? SettingKind::kOwn : SettingKind::kForeign;
}

std::optional<ClassMyAds> ClassMyAds::Parse(std::string_view record) {
    const std::vector<std::string> fields = Split(record, ',');
    // The size is checked before the bonus is read, so a short record gives nullopt and does not
    // index past the end. A bonus that is not a number rejects the whole record too.
    const std::optional<int> bonus = fields.size() >= kFieldCount ? ParseInt(fields[_BONUS]) : std::nullopt;
    if (!bonus) return std::nullopt;
    // Pieces after the eighth are ignored, so no field can contain a comma. Spaces are trimmed
    // from the image address and the description, while the other texts are kept as they came;
    // this matters for _dbName, which is used as a settings key exactly as written.
    return ClassMyAds{._dbName = fields[_DBNAME],
                      ._Name = fields[_NAME],
                      ._link = fields[_LINK],
                      ._PackName = fields[_PACK],
                      .Bonus = *bonus,
                      ._LinkImage = WithLargeImage(std::string(Trimmed(fields[_LINKIMAGE]))),
                      ._des = std::string(Trimmed(fields[_DES]))};
}

void ClassMyAds::LoadState() {
    // A record named like a game setting, such as "Music", starts at state 0 instead of taking
    // that setting's value for its own.
    _StateSave = IsGameSetting(_dbName) ? 0 : Platform::Settings().GetInt(_dbName);
}

void ClassMyAds::SaveState(int state) {
    _StateSave = state;
    // The same test as in LoadState, so a record cannot overwrite a game setting. Its state then
    // lasts in this object but is not stored, and the next LoadState returns it to 0.
    if (!IsGameSetting(_dbName)) Platform::Settings().SetInt(_dbName, state);
}

}  // namespace q7
