/*
 * Hands out templates as pointers to shared entries, one for each file, and makes objects from
 * them. Finding a template only adds its entry; the file is read by the first Build or Preload.
 * Instantiate builds first and wakes afterwards, so that hooks see finished values. Preload
 * searches a tree for texts that name other assets and follows those that name templates in turn.
 */
#include "engine/scene/Template.h"

#include "engine/audio/SoundClip.h"
#include "engine/base/EngineLocal.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"
#include "engine/scene/TemplateBuilder.h"
#include "engine/scene/TemplateSource.h"
#include "engine/scene/World.h"

namespace q7 {

struct TemplateData {
    /// Absent for a broken file, which is reported once.
    DataNode Tree() {
        if (!std::exchange(wasRead, true)) tree = TemplateBuilder::Read(file);
        return tree;
    }

    std::string file;
    std::string name;
    DataNode tree;
    bool wasRead = false;
    bool isPreloading = false;
};

namespace {

struct Handles {
    // Every non-empty Template points straight at an entry, so entries must neither move nor be
    // erased.
    StringMap<TemplateData> byFile;
};

/// A text that happens to be such a name without meaning it only costs a little memory.
void PreloadNamed(DataNode value, std::string_view key, bool pictures) {
    if (value.IsString()) {
        const std::string& name = value.AsString();
        // Under "clips" a text names a data file in rigs/, whose own contents are searched
        // instead.
        if (key == "clips") return PreloadNamed(Assets::ReadData("rigs/" + name), {}, pictures);
        // A sprite asked for by name is kept from then on, so one is asked for only to be placed.
        if (const Sprite sprite = pictures ? Sprite::Find(name) : Sprite()) sprite.Preload();
        if (const SoundClip sound = SoundClip::Find(name)) sound.Preload();
        if (const Template other = Template::Find(name); other && !other.IsAbstract()) other.Preload(pictures);
    }
    // Array elements keep the array's key, so both texts in "clips": ["a", "b"] count as clips.
    // Members of an object go by their own keys.
    for (size_t i = 0; i < value.Size(); ++i)
        PreloadNamed(value.At(i), value.IsObject() ? value.KeyAt(i) : key, pictures);
}

}  // namespace

Template Template::Find(std::string_view name) {
    const std::string file = TemplateSource::Locate(name);
    if (file.empty()) return {};
    const auto [entry, isNew] = EngineLocal<Handles>().byFile.try_emplace(file);
    // For a path without a slash, rfind gives npos, and npos + 1 is 0, so the whole path becomes
    // the name.
    if (isNew) entry->second = {.file = file, .name = file.substr(file.rfind('/') + 1), .tree = DataNode()};
    return Template(&entry->second);
}

Template Template::Get(std::string_view name) {
    const Template found = Find(name);
    if (!found) Log::Error("There is no template \"{}\"", name);
    return found;
}

std::vector<Template> Template::InFolder(std::string_view folder) {
    constexpr std::string_view kRoot = "templates/";
    // The closing slash keeps "combat" from matching a folder "combat2". An empty folder gives
    // just "templates/", which takes in everything.
    const std::string prefix = fmt::format("{}{}{}", kRoot, folder, folder.empty() ? "" : "/");
    std::vector<Template> all;
    for (const std::string& file : TemplateSource::AllFiles()) {
        if (file.starts_with(prefix)) all.push_back(Find(file.substr(kRoot.size())));
    }
    return all;
}

const std::string& Template::Name() const {
    static const std::string kNone;
    return m_Data ? m_Data->name : kNone;
}

bool Template::IsAbstract() const {
    DataNode source;
    try {
        // Goes past Tree, so that asking does not mark the template as read, which would make
        // Preload keep its tree.
        if (m_Data) source = DataNode(&TemplateSource::Source(m_Data->file));
    } catch (...) {
        Log::Exception("Reading data");
    }
    const DataNode parameters = source["params"];
    for (size_t i = 0; i < parameters.Size(); ++i) {
        if (parameters.At(i).IsNull()) return true;
    }
    return static_cast<bool>(source["abstract"]);
}

Ref<SceneObject> Template::Build(ObjectArg parent) const {
    if (!m_Data || !m_Data->Tree()) return nullptr;
    return TemplateBuilder(m_Data->file).Build(m_Data->name, m_Data->tree, parent.Object().Get());
}

Ref<SceneObject> Template::Instantiate(ObjectArg parent) const {
    const Ref<SceneObject> object = Build(parent);
    if (object) World::Get().Wake(*object);
    return object;
}

Ref<SceneObject> Template::Instantiate(Vec3 position, float rotation, ObjectArg parent) const {
    const Ref<SceneObject> object = Build(parent);
    if (!object) return nullptr;
    // These are world values and replace the template's own position and rotation, under a parent
    // too.
    object->SetPosition(position);
    object->SetRotation(rotation);
    World::Get().Wake(*object);
    return object;
}

void Template::Preload(bool pictures) const {
    // The flag stops circles: if A names B and B names A, the inner call for A returns at once.
    if (!m_Data || std::exchange(m_Data->isPreloading, true)) return;
    // Must be taken before Tree, which sets it.
    const bool wasRead = m_Data->wasRead;
    PreloadNamed(m_Data->Tree(), {}, pictures);
    m_Data->isPreloading = false;
    if (!wasRead && !pictures) {
        // The node was made from a pointer to the source's data, so it is dropped before that data
        // is forgotten. Clearing wasRead lets the next use read the file again.
        m_Data->tree = DataNode();
        m_Data->wasRead = false;
        TemplateSource::Forget(m_Data->file);
    }
}

}  // namespace q7
