/*
 * Turns a text picture into rows of firing angles, with columns mapped to angles by the width of
 * the last line kept.
 */
#include "combat/patterns/PaintData.h"

#include <algorithm>

namespace q7 {

std::vector<std::vector<float>> ReadPaintData(std::string_view text, float centerAngle, float betweenAngle) {
    std::vector<std::string_view> lines;
    for (size_t from = 0; from < text.size();) {
        const size_t to = std::min(text.find_first_of("\r\n", from), text.size());
        // Skips empty pieces, such as the one between '\r' and '\n'. A line of blanks is kept and
        // gives an empty row.
        if (to > from && text[from] != '#') lines.push_back(text.substr(from, to - from));
        from = to + 1;
    }
    std::reverse(lines.begin(), lines.end());

    std::vector<std::vector<float>> rows;
    if (lines.empty()) return rows;
    // An even row starts half a cell further out, so it sits off centre.
    const size_t width = lines.front().size();
    const size_t halfWidth = width / 2;
    // Around 180 with a spacing of 2, width 5 runs from 176 to 184 and width 4 from 175 to 181.
    const float start = centerAngle - betweenAngle * (static_cast<float>(halfWidth) + (width % 2 == 0 ? 0.5f : 0));
    for (const std::string_view line : lines) {
        std::vector<float>& angles = rows.emplace_back();
        for (size_t cell = 0; cell < line.size(); ++cell) {
            if (line[cell] == '*') angles.push_back(start + betweenAngle * static_cast<float>(cell));
        }
    }
    return rows;
}

}  // namespace q7
