#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/GameModes.h"

namespace q7 {

/// The stars of one campaign level: for each difficulty, whether it was passed, cleared and flown undamaged.
class LevelStars {
public:
    using Flags = std::array<int, 3>;

    /// From nine digits, the flags of normal, hard and crazy. Missing digits count as 0.
    explicit LevelStars(std::string_view text = {});
    std::string ToText() const;

    const Flags& Of(GameMode mode) const { return m_Flags.at(static_cast<size_t>(mode)); }
    void Set(GameMode mode, int mission, bool earned);
    int Count(GameMode mode) const;
    int Count() const;

private:
    std::array<Flags, 3> m_Flags{};
};

}  // namespace q7
