/// One promoted application of the house-ad list.
#pragma once

#include <optional>
#include <string>

#include "engine/render/Sprite.h"

namespace q7 {

enum class SettingKind;

/// Whether a settings key is one of the game's own, which a server's list may not name.
bool IsGameSetting(std::string_view key);
/// Whether the game reads the key by name, names it as its own or not, which tells the settings what to keep.
SettingKind GameSettingKind(std::string_view key);

struct ClassMyAds {
    /// From "ignored,key,title,link,package,bonus,image address,description". Nothing if it is short or its bonus is
    /// no whole number.
    static std::optional<ClassMyAds> Parse(std::string_view record);

    /// The list chooses the key, so these two leave it alone if it is one of the game's own settings.
    void LoadState();
    void SaveState(int state);

    /// The settings key of _StateSave, and the record's name in analytics.
    std::string _dbName;
    std::string _Name;
    std::string _link;
    std::string _PackName;
    int Bonus = 0;
    std::string _LinkImage;
    std::string _des;
    /// 1 once the application has been launched from the list.
    int _StateSave = 0;

    /// Empty until downloaded.
    Sprite image;
    /// Empty until the device has been asked.
    std::optional<bool> isAppInstall;
};

}  // namespace q7
