#pragma once

#include <string>

namespace q7 {

/// A pre-booster as the shop sells it.
class PreBoosterPackageInfo {
public:
    virtual ~PreBoosterPackageInfo() = default;

    void init(int boosterID, int units, int gold, float strength);
    void TextID(int title, int description);

    std::string GetTitle() const;
    std::string GetDescription() const;
    virtual int GetPrice() const { return price; }

    int id = 0;
    int amount = 0;  ///< Units in one purchase.
    int price = 0;
    float value = 0;  ///< Strength of the effect.
    int titleID = 0;
    int descriptionID = 0;
};

/// Double gold is worth more on later levels, so its price follows the campaign.
class DoubleGoldBoosterPackageInfo : public PreBoosterPackageInfo {
public:
    int GetPrice() const override;
};

}  // namespace q7
