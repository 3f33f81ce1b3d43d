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

    /// The first call reads the file whole, and throws if any of it is not what the engine reads it as, naming the
    /// file in full and where in it: "…/project.json, at "fonts" > "Main" > 0: expected a text, found null".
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

private:
    void Read(DataNode file);
};

}  // namespace q7
