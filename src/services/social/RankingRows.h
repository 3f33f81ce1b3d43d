/// The rows of the three ranking boards.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace q7 {

class Image;
class Text;

/// A rank on its medal, and a name. The first three ranks have their own colours.
class RankingRow : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Self().SetLocalScale(kOne); }

    Ref<Text> RankNo;

protected:
    /// False for a rank below the third, whose medal is grey.
    bool ShowPlayer(const std::string& rank, std::string_view name);

    Ref<Image> RankBackground;

private:
    Ref<Text> PlayerName;
    Ref<Image> Background;
    std::array<Sprite, 4> backgrounds;
    std::array<Sprite, 3> rankBackgrounds;
};

class GameRankingPlayerItem : public RankingRow {
public:
    void Describe(Fields& fields) override;

    void SetPlayerRankingInfo(const Sprite& flag, const std::string& rank, std::string_view name,
                              std::string_view stars, const std::string& endless);

    Ref<Image> Avatar;

private:
    Ref<Image> Icon;
    /// Crossed: the first shows the endless score and the second the stars.
    Ref<Text> StarCollected, BestEndlessArchived;
};

class RankingPlayerItem : public RankingRow {
public:
    void Describe(Fields& fields) override;

    void SetPlayerRankingInfo(const Sprite& icon, const std::string& rank, std::string_view name,
                              const std::string& winRate, std::string_view points);

private:
    Ref<Image> RankIcon;
    Ref<Text> WinRate, PvPPoint;
};

class BossRankingPlayerItem : public RankingRow {
public:
    void Describe(Fields& fields) override;

    void Setup(const std::string& rank, std::string_view name, std::string_view damage, const Sprite& flag);

private:
    Ref<Image> Flag;
    Ref<Text> DamageDealed;
};

}  // namespace q7
