/// Finds font faces as the desktop does: through fontconfig, by family and style, in whichever folders the system's
/// font configuration names, the user's own among them.
#pragma once

#include <string>
#include <vector>

namespace q7 {

/// A face in a font file, of which a collection holds several.
struct FontFace {
    /// Empty when no font at all is installed.
    std::string path;
    int index = 0;
};

/// The installed face for each fontconfig name, such as "Play:style=Bold". A face that is not installed is served by
/// the nearest that fontconfig finds, with a warning. fontconfig's tables are read once for all the names and given
/// back before it returns.
std::vector<FontFace> FindFontFaces(const std::vector<std::string>& names);

}  // namespace q7
