/// Finds out once which country the player is in, and answers the ranking boards' questions about flags.
#pragma once

#include "core/framework/Singleton.h"
#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"

namespace q7 {

inline constexpr const char* kUnknownCountry = "unknown";

struct DataFlag {
    std::string countryCode = kUnknownCountry;
    std::string countryName = kUnknownCountry;
    Sprite flag;
};

/// The flag pictures of the template "flags".
class Flags : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<Sprite> sprites;
};

class FlagManager : public Singleton<FlagManager> {
public:
    void OnCreate() override;
    void OnFirstFrame() override { LoadData(); }

    /// Starts the lookup. An empty address keeps the one in use.
    void LoadData(const std::string& address = {});
    void LoadSpriteArray();

    bool GetIsReady() const { return isReady; }
    /// Two small letters, or "unknown".
    const std::string& GetMyContryCode() const { return myInfo.countryCode; }
    const std::string& GetMyContryName() const { return myInfo.countryName; }
    const Sprite& GetMyContryFlag() const { return myInfo.flag; }
    Sprite GetCountryFlag(std::string_view code) const { return Lookup(code).flag; }
    std::string GetCountryNane(std::string_view code) const { return Lookup(code).countryName; }

    static std::string GetSaveCountryCode();
    static void SaveCountryCode(std::string_view code);
    static bool IsNetworkAvailable();

    /// By country code. The game ships without flags, so it starts empty.
    StringMap<DataFlag> cachedData;
    std::vector<Sprite> sprites;

private:
    Routine FindCountry();
    DataFlag Lookup(std::string_view code) const;

    std::string url;
    DataFlag myInfo;
    bool isReady = false;
};

}  // namespace q7
