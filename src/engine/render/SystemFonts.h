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
    /// Its family and style, as a warning names it.
    std::string name;
};

/// What is installed for one fontconfig name, such as "Play:style=Bold".
struct FoundFaces {
    /// Every installed face of that family and style, in the order in which fontconfig ranks them, the user's copy
    /// before the system's. A face in TrueType outlines comes before the same face in CFF ones, as the game's text is
    /// laid out with the TrueType ones. Empty, with a warning, when none is installed.
    std::vector<FontFace> faces;
    /// The face that fontconfig would draw the name with, whatever its family: for a font none of whose names is
    /// installed. Its path is empty when no font at all is installed.
    FontFace nearest;
};

/// What is installed for each name. fontconfig's tables are read once for all the names and given back before it
/// returns.
std::vector<FoundFaces> FindFontFaces(const std::vector<std::string>& names);

}  // namespace q7
