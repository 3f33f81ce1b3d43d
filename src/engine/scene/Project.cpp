#include "engine/scene/Project.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/EngineLocal.h"
#include "engine/scene/Assets.h"

namespace q7 {
namespace {

std::vector<std::string> Texts(DataNode list) {
    std::vector<std::string> texts;
    for (size_t i = 0; i < list.Size(); ++i) texts.push_back(list.At(i).AsString());
    return texts;
}

}  // namespace

const Project& Project::Get() {
    return EngineLocal<Project>();
}

Project::Project() {
    const DataNode file = Assets::ReadData("project");
    identifier = file["identifier"].AsString();
    version = file["version"].AsString();
    sortingLayers = Texts(file["sortingLayers"]);
    materials = file["materials"];

    const DataNode layers = file["layers"];
    for (size_t i = 0; i < layers.Size(); ++i) contactLayers[layers.KeyAt(i)] = layers.At(i).AsInt() & 31;

    const DataNode pairs = file["contacts"];
    for (size_t i = 0; i < pairs.Size(); ++i) {
        const int first = ContactLayer(pairs.KeyAt(i));
        for (const std::string& name : Texts(pairs.At(i))) {
            contacts[first] |= 1U << ContactLayer(name);
            contacts[ContactLayer(name)] |= 1U << first;
        }
    }

    const DataNode faces = file["fonts"];
    for (size_t i = 0; i < faces.Size(); ++i) fonts.push_back({faces.KeyAt(i), Texts(faces.At(i))});
}

int Project::SortingLayer(std::string_view name) const {
    const auto found = std::find(sortingLayers.begin(), sortingLayers.end(), name);
    if (found == sortingLayers.end()) throw std::runtime_error(fmt::format("unknown sorting layer \"{}\"", name));
    return static_cast<int>(found - sortingLayers.begin());
}

int Project::ContactLayer(std::string_view name) const {
    const auto found = contactLayers.find(name);
    if (found == contactLayers.end()) throw std::runtime_error(fmt::format("unknown contact layer \"{}\"", name));
    return found->second;
}

}  // namespace q7
