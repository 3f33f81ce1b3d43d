/*
 * Reads project.json into the engine's settings and checks it as it goes, so that a mistake shows
 * at the first use of Project and not when the setting is needed. At puts the place in front of an
 * error, and the constructor adds the file. Contact layers must be read before contacts, which
 * look up their numbers by name.
 */
#include "engine/scene/Project.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/base/EngineLocal.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Json.h"

namespace q7 {
namespace {

/// Where a value is in the file, for the message of one that is not what it should be: "contacts" > "Bullet" > 2.
std::string Place(std::string_view place, std::string_view key) {
    return place.empty() ? fmt::format("\"{}\"", key) : fmt::format("{} > \"{}\"", place, key);
}
std::string Place(std::string_view place, size_t index) {
    return fmt::format("{} > {}", place, index);
}

/// Reads one value, saying where it is if it is not what is expected.
template <class Read>
auto At(const std::string& place, Read read) -> decltype(read()) {
    // Each call around a read adds its own "at ...", so calls should not be nested. Block and
    // Texts already use this inside, which is why their callers do not wrap them.
    try {
        return read();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("at {}: {}", place, error.what()));
    }
}

DataNode Block(DataNode file, std::string_view key) {
    const DataNode block = file[key];
    At(Place("", key), [&] {
        if (!block.IsObject()) block.Expected("a block");
    });
    return block;
}

std::vector<std::string> Texts(DataNode list, const std::string& place) {
    At(place, [&] {
        if (!list.IsArray()) list.Expected("a list");
    });
    std::vector<std::string> texts;
    for (size_t i = 0; i < list.Size(); ++i)
        texts.push_back(At(Place(place, i), [&] { return list.At(i).AsString(); }));
    return texts;
}

}  // namespace

const Project& Project::Get() {
    return EngineLocal<Project>();
}

Project::Project() {
    const std::string name = "project.json";
    try {
        // The `materials` node stays in use after loading and points into this document, so it has
        // to be the kept one from ParsedAsset and not a temporary from ParseAsset.
        Read(DataNode(&ParsedAsset("project")));
    } catch (const std::exception& error) {
        // The parser's own name for its error says nothing to a player.
        std::string_view reason = error.what();
        const std::string file = fmt::format("{}/{}", Engine::Options().assetFolder, name);
        // A missing file is known only by the wording of the message, which must stay in step with
        // ParsedAsset.
        if (reason.starts_with("there is no ")) throw std::runtime_error(file + " is missing");
        if (reason.starts_with(name + ": [json.exception.")) reason.remove_prefix(reason.find(']') + 2);
        throw std::runtime_error(fmt::format("{}, {}", file, reason));
    }
}

void Project::Read(DataNode file) {
    identifier = At(Place("", "identifier"), [&] { return file["identifier"].AsString(); });
    version = At(Place("", "version"), [&] { return file["version"].AsString(); });
    sortingLayers = Texts(file["sortingLayers"], Place("", "sortingLayers"));
    // Everything that has no layer of its own is drawn in it.
    At(Place("", "sortingLayers"), [&] { SortingLayer("Default"); });

    const DataNode layers = Block(file, "layers");
    for (size_t i = 0; i < layers.Size(); ++i) {
        const std::string& layer = layers.KeyAt(i);
        // The mask keeps the number within 0..31, as it is used both as an index into `contacts`
        // and as a shift of a 32-bit value. 33 becomes 1.
        contactLayers[layer] = At(Place(Place("", "layers"), layer), [&] { return layers.At(i).AsInt(); }) & 31;
    }

    const DataNode pairs = Block(file, "contacts");
    for (size_t i = 0; i < pairs.Size(); ++i) {
        const std::string place = Place(Place("", "contacts"), pairs.KeyAt(i));
        const int first = At(place, [&] { return ContactLayer(pairs.KeyAt(i)); });
        const std::vector<std::string> others = Texts(pairs.At(i), place);
        for (size_t j = 0; j < others.size(); ++j) {
            const int other = At(Place(place, j), [&] { return ContactLayer(others[j]); });
            // Sets both directions, so a pair needs listing on one side only, and listing it twice
            // changes nothing. Layers 3 and 5 set bit 5 in contacts[3] and bit 3 in contacts[5].
            contacts[first] |= 1U << other;
            contacts[other] |= 1U << first;
        }
    }

    const DataNode faces = Block(file, "fonts");
    for (size_t i = 0; i < faces.Size(); ++i)
        fonts.push_back({faces.KeyAt(i), Texts(faces.At(i), Place(Place("", "fonts"), faces.KeyAt(i)))});
    // The first is the default.
    At(Place("", "fonts"), [&] {
        if (fonts.empty()) faces.Expected("at least one font");
    });

    materials = Block(file, "materials");
    for (size_t i = 0; i < materials.Size(); ++i) {
        const std::string place = Place(Place("", "materials"), materials.KeyAt(i));
        const DataNode material = materials.At(i);
        At(place, [&] {
            if (!material.IsObject()) material.Expected("a block");
        });
        // The values read here are dropped; reading them only proves that they can be read. Both
        // keys may be absent, but one that is present and null is refused.
        if (const DataNode texture = material["texture"])
            At(Place(place, "texture"), [&] { return texture.AsString(); });
        if (const DataNode tint = material["tint"]) At(Place(place, "tint"), [&] { return Fields::ParseColor(tint); });
    }
}

int Project::SortingLayer(std::string_view name) const {
    const auto found = std::find(sortingLayers.begin(), sortingLayers.end(), name);
    if (found == sortingLayers.end()) throw std::runtime_error(fmt::format("unknown sorting layer \"{}\"", name));
    // The number is the position in the file's list, so reordering that list renumbers the layers.
    return static_cast<int>(found - sortingLayers.begin());
}

int Project::ContactLayer(std::string_view name) const {
    const auto found = contactLayers.find(name);
    if (found == contactLayers.end()) throw std::runtime_error(fmt::format("unknown contact layer \"{}\"", name));
    return found->second;
}

}  // namespace q7
