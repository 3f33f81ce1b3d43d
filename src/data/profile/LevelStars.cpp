/*
 * Turns the nine star flags of a level into a text of 0s and 1s and back, three characters to a
 * difficulty.
 */
#include "data/profile/LevelStars.h"

#include <numeric>

#include "data/Lookup.h"

namespace q7 {

LevelStars::LevelStars(std::string_view text) {
    // Character 4 lands in row 1, column 1; what follows the ninth is ignored.
    for (size_t i = 0; i < std::min<size_t>(text.size(), 9); ++i) m_Flags[i / 3][i % 3] = text[i] == '1' ? 1 : 0;
}

std::string LevelStars::ToText() const {
    std::string text;
    for (const Flags& flags : m_Flags) {
        for (const int flag : flags) text += flag == 1 ? '1' : '0';
    }
    return text;
}

void LevelStars::Set(GameMode mode, int mission, bool earned) {
    // When ElementAt gives no flag for the mission, nothing changes.
    if (int* flag = ElementAt(m_Flags.at(static_cast<size_t>(mode)), mission, "star mission")) *flag = earned ? 1 : 0;
}

int LevelStars::Count(GameMode mode) const {
    return std::accumulate(Of(mode).begin(), Of(mode).end(), 0);
}
int LevelStars::Count() const {
    return Count(GameMode::NORMAL) + Count(GameMode::HARD) + Count(GameMode::CRAZY);
}

}  // namespace q7
