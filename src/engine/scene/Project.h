/// The game's engine settings, from assets/project.json.
#pragma once

#include <array>
#include <cstdint>

#include "engine/base/Strings.h"
#include "engine/scene/DataNode.h"

namespace q7 {

struct Project {
    struct Font {
        std::string name;
        std::vector<std::string> files;
    };

    static const Project& Get();
    Project();

    /// These throw for an unknown name.
    int SortingLayer(std::string_view name) const;
    int ContactLayer(std::string_view name) const;

    std::string identifier;
    std::string version;
    std::vector<std::string> sortingLayers;
    StringMap<int> contactLayers;
    /// For each contact layer, the mask of those that it touches. Symmetric.
    std::array<uint32_t, 32> contacts{};
    /// The first is the default.
    std::vector<Font> fonts;
    DataNode materials;
};

}  // namespace q7
