#include "engine/render/SystemFonts.h"

#include <fontconfig/fontconfig.h>

#include <memory>

#include "engine/base/Log.h"

namespace q7 {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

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

FontFace Find(FcConfig& config, const std::string& name) {
    const Pattern asked(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
    if (!asked) {
        Log::Error("The font name {} cannot be read", name);
        return {};
    }
    // What the desktop would draw for it: the configuration's aliases and defaults, then the nearest installed face.
    const Pattern wanted(FcPatternDuplicate(asked.get()), FcPatternDestroy);
    FcConfigSubstitute(&config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    Pattern found(FcFontMatch(&config, wanted.get(), &result), FcPatternDestroy);
    if (!found || StringOf(*found, FC_FILE).empty()) {
        Log::Error("No font is installed to draw {} with", name);
        return {};
    }
    // A face may be installed twice, in TrueType and in CFF outlines, and fontconfig takes either. The game's text is
    // laid out with the TrueType ones.
    if (StringOf(*found, FC_FONTFORMAT) != "TrueType" &&
        FcPatternAddString(wanted.get(), FC_FONTFORMAT, reinterpret_cast<const FcChar8*>("TrueType"))) {
        Pattern outlined(FcFontMatch(&config, wanted.get(), &result), FcPatternDestroy);
        if (outlined && IsSameFace(*outlined, *found)) found = std::move(outlined);
    }
    if (!Serves(*found, *asked, FC_FAMILY) || !Serves(*found, *asked, FC_STYLE)) {
        Log::Warning("The font {} is not installed: {} {} draws in its place", name, StringOf(*found, FC_FAMILY),
                     StringOf(*found, FC_STYLE));
    }
    int index = 0;
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
    return {StringOf(*found, FC_FILE), index};
}

}  // namespace

std::vector<FontFace> FindFontFaces(const std::vector<std::string>& names) {
    // A configuration of its own, which takes the lists of fonts and the tables that it read with it when it is
    // destroyed. The library's shared one would keep them for the life of the process.
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    if (!config) Log::Error("The font configuration cannot be read");
    std::vector<FontFace> faces;
    faces.reserve(names.size());
    for (const std::string& name : names) faces.push_back(config ? Find(*config, name) : FontFace());
    return faces;
}

}  // namespace q7
