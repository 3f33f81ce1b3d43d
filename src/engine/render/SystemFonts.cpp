#include "engine/render/SystemFonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>

#include "engine/base/Log.h"

namespace q7 {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using FontSet = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;

std::string StringOf(const FcPattern& pattern, const char* object) {
    FcChar8* value = nullptr;
    return FcPatternGetString(&pattern, object, 0, &value) == FcResultMatch ? reinterpret_cast<const char*>(value)
                                                                            : std::string();
}

/// Whether one of the face's names of `object` (its family, in each language, or its style) is the one asked for. A
/// name that asks for none is served by any.
bool Serves(const FcPattern& face, const FcPattern& asked, const char* object) {
    FcChar8* wanted = nullptr;
    if (FcPatternGetString(&asked, object, 0, &wanted) != FcResultMatch) return true;
    FcChar8* name = nullptr;
    for (int n = 0; FcPatternGetString(&face, object, n, &name) == FcResultMatch; ++n) {
        if (FcStrCmpIgnoreCase(name, wanted) == 0) return true;
    }
    return false;
}

bool IsSameFace(const FcPattern& one, const FcPattern& other) {
    return StringOf(one, FC_FAMILY) == StringOf(other, FC_FAMILY) &&
           StringOf(one, FC_STYLE) == StringOf(other, FC_STYLE);
}

bool IsTrueType(const FcPattern& face) {
    return StringOf(face, FC_FONTFORMAT) == "TrueType";
}

FontFace FaceOf(const FcPattern& face) {
    int index = 0;
    FcPatternGetInteger(&face, FC_INDEX, 0, &index);
    return {StringOf(face, FC_FILE), index, StringOf(face, FC_FAMILY) + " " + StringOf(face, FC_STYLE)};
}

/// Each face in TrueType outlines before the same face in CFF ones, for the game's text is laid out with the TrueType
/// ones; otherwise in the order given.
std::vector<const FcPattern*> TrueTypeFirst(const std::vector<const FcPattern*>& faces) {
    std::vector<const FcPattern*> ordered;
    for (const FcPattern* face : faces) {
        if (std::ranges::find(ordered, face) != ordered.end()) continue;
        for (const bool trueType : {true, false}) {
            for (const FcPattern* other : faces) {
                if (IsTrueType(*other) == trueType && IsSameFace(*other, *face)) ordered.push_back(other);
            }
        }
    }
    return ordered;
}

FoundFaces Find(FcConfig& config, const std::string& name) {
    const Pattern asked(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
    if (!asked) {
        Log::Error("The font name {} cannot be read", name);
        return {};
    }
    // Every installed face, as the desktop ranks them for it: the configuration's aliases and defaults, then the
    // nearest face first. Untrimmed, so that a second copy of a face stays in the list.
    const Pattern wanted(FcPatternDuplicate(asked.get()), FcPatternDestroy);
    FcConfigSubstitute(&config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const FontSet sorted(FcFontSort(&config, wanted.get(), FcFalse, nullptr, &result), FcFontSetDestroy);
    std::vector<const FcPattern*> ranked;
    for (int i = 0; sorted && i < sorted->nfont; ++i) {
        if (!StringOf(*sorted->fonts[i], FC_FILE).empty()) ranked.push_back(sorted->fonts[i]);
    }
    if (ranked.empty()) return {};

    std::vector<const FcPattern*> serving, nearest;
    for (const FcPattern* face : ranked) {
        if (Serves(*face, *asked, FC_FAMILY) && Serves(*face, *asked, FC_STYLE)) serving.push_back(face);
        if (IsSameFace(*face, *ranked.front())) nearest.push_back(face);
    }
    FoundFaces found;
    for (const FcPattern* face : TrueTypeFirst(serving)) found.faces.push_back(FaceOf(*face));
    found.nearest = FaceOf(*TrueTypeFirst(nearest).front());
    if (found.faces.empty()) Log::Warning("The font {} is not installed", name);
    return found;
}

}  // namespace

std::vector<FoundFaces> FindFontFaces(const std::vector<std::string>& names) {
    // A configuration of its own, which takes the lists of fonts and the tables that it read with it when it is
    // destroyed. The library's shared one would keep them for the life of the process.
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    if (!config) Log::Error("The font configuration cannot be read");
    std::vector<FoundFaces> found;
    found.reserve(names.size());
    for (const std::string& name : names) found.push_back(config ? Find(*config, name) : FoundFaces());
    return found;
}

}  // namespace q7
