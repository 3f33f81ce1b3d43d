#pragma once

#include <string_view>
#include <vector>

namespace q7 {

/// Reads a picture to be drawn in bullets: a '*' is a bullet, and a line that starts with '#' a comment.
/// Gives the angles of each row in firing order, which is from the last line to the first.
std::vector<std::vector<float>> ReadPaintData(std::string_view text, float centerAngle, float betweenAngle);

}  // namespace q7
