/*
 * Fills component fields from parsed JSON and finds a component's floats and methods by name. Both
 * hand a reader to Component::Describe, and the reader's mode decides what a declaration does. In
 * loading, ReadBlock makes a new reader for each block, and a declared field goes through Load to
 * the Read for its type. Bad input throws; Load catches that per field and logs it, so one wrong
 * field does not stop the rest.
 */
#include "engine/scene/Fields.h"

#include <charconv>
#include <stdexcept>

#include "engine/base/Strings.h"
#include "engine/render/Material.h"
#include "engine/scene/Scenes.h"

namespace q7 {
namespace {

/// For handles that are found by name, where "" means none.
template <class Find>
auto ReadNamed(DataNode node, std::string_view kind, Find find) {
    const std::string& name = node.AsString();
    auto found = find(name);
    if (!found && !name.empty()) throw std::runtime_error(fmt::format("unknown {} \"{}\"", kind, name));
    return found;
}

// The first segment picks the root and Find takes the rest: "Menu/Title" looks for "Title" below
// "Menu". The first root of that name decides, even if it lacks the rest.
Ref<SceneObject> FindFromSceneRoot(std::string_view path) {
    const std::string_view name = path.substr(0, path.find('/'));
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        // Without a slash the offset would lie beyond the end, where substr throws. Held to the
        // size, it leaves an empty path, for which Find returns the root itself.
        if (root->Name() == name) return root->Find(path.substr(std::min(name.size() + 1, path.size())));
    }
    return nullptr;
}

// Climbs from the object itself, trying what lies below each level before that level's own name.
// The first level that bears the first segment's name ends the search, with nullptr if the rest is
// not below it.
Ref<SceneObject> FindNearby(SceneObject& from, std::string_view path) {
    const std::string_view name = path.substr(0, path.find('/'));
    for (Ref<SceneObject> above = from; above; above = above->Parent()) {
        if (Ref<SceneObject> found = above->Find(path)) return found;
        if (above->Name() == name) return above->Find(path.substr(std::min(name.size() + 1, path.size())));
    }
    return nullptr;
}

}  // namespace

void Fields::LoadInto(Component& component, DataNode block, std::string_view file, std::string_view type) {
    Fields fields(Mode::Load, component.Self());
    fields.m_File = file;
    fields.m_Type = type;
    try {
        fields.ReadBlock(block, &component, [](Fields& reader, void* target) {
            Component& loaded = *static_cast<Component*>(target);
            bool enabled = true;
            reader("enabled", enabled);
            loaded.SetEnabled(enabled);
            loaded.Describe(reader);
        });
    } catch (const std::exception& error) {
        fields.Report(error.what());
    }
}

void Fields::ReadBlock(DataNode block, void* value, void (*describe)(Fields&, void*)) {
    if (!block.IsObject()) block.Expected("a block of fields");
    Fields inner(Mode::Load, *m_Object);
    inner.m_File = m_File;
    inner.m_Type = m_Type;
    inner.m_Block = block;
    describe(inner, value);
    // Does not run if every entry was seen. That needs m_Seen to hold no node twice: in a block of
    // three with two known fields, one declared twice, the count would reach three and hide the
    // unknown one.
    for (size_t i = 0; i < block.Size() && inner.m_Seen.size() != block.Size(); ++i) {
        if (std::find(inner.m_Seen.begin(), inner.m_Seen.end(), block.At(i).Address()) == inner.m_Seen.end()) {
            Report(fmt::format("unknown field \"{}\"", block.KeyAt(i)));
        }
    }
}

void Fields::Load(std::string_view name, void* value, Reader reader) {
    const DataNode node = m_Block[name];
    // An absent field keeps its default. So does one that is null, but that counts as seen.
    if (!node) return;
    if (std::find(m_Seen.begin(), m_Seen.end(), node.Address()) == m_Seen.end()) m_Seen.push_back(node.Address());
    try {
        if (!node.IsNull()) reader(*this, node, value);
    } catch (const std::exception& error) {
        Report(fmt::format("{}: {}", name, error.what()));
    }
}

void Fields::Report(std::string_view fault) const {
    Log::Error("{}.json: {}: {}: {}", m_File, m_Object->FullName(), m_Type, fault);
}

// The pointer leads into the component and lasts no longer than it does. Floats inside a nested
// struct or a vector are not found, as only loading goes into those.
float* Fields::FindFloat(Component& component, std::string_view name) {
    Fields fields(Mode::FindFloat, component.Self());
    fields.m_Wanted = name;
    component.Describe(fields);
    return fields.m_Float;
}

// The argument is kept as text and parsed at each call, so "Select(x)" for an int parameter binds
// here and throws only when it is called.
Callback Fields::FindMethod(Component& component, std::string_view name, std::string_view argument) {
    Fields fields(Mode::FindMethod, component.Self());
    fields.m_Wanted = name;
    fields.m_Argument = argument;
    component.Describe(fields);
    return fields.m_Method;
}

Callback Fields::Bind(SceneObject& from, std::string_view call) {
    std::string_view name = call;
    std::string_view argument;
    // In "Select(2)" the bracket is at 6 and the size is 9, so the argument is one character from
    // 7. Cut off first, it may contain a ':' itself.
    if (const size_t open = name.find('('); open != std::string_view::npos && name.ends_with(')')) {
        argument = name.substr(open + 1, name.size() - open - 2);
        name = name.substr(0, open);
    }
    Ref<SceneObject> target = from;
    const bool hasPath = name.starts_with('@');
    if (hasPath) {
        const size_t colon = name.rfind(':');
        target = Resolve(from, name.substr(0, colon));
        name.remove_prefix(colon + 1);
    }
    // With a path only the named object is tried; without one the loop climbs to the root and
    // takes the first component that has the method.
    for (; target; target = hasPath ? nullptr : target->Parent()) {
        for (const auto& component : target->Components()) {
            if (Callback method = FindMethod(*component, name, argument)) return method;
        }
    }
    throw std::runtime_error(fmt::format("unknown method \"{}\"", call));
}

// "@/" starts at the scene roots, "@^" climbs, and "@" searches below `from`. The two longer
// prefixes are tested first because they also start with '@'. A failed search throws, so the
// result is never nullptr.
Ref<SceneObject> Fields::Resolve(SceneObject& from, std::string_view reference) {
    Ref<SceneObject> found;
    if (reference.starts_with("@/")) {
        found = FindFromSceneRoot(reference.substr(2));
    } else if (reference.starts_with("@^")) {
        found = FindNearby(from, reference.substr(2));
    } else if (reference.starts_with('@')) {
        found = from.Find(reference.substr(1));
    }
    if (!found) throw std::runtime_error(fmt::format("unknown reference \"{}\"", reference));
    return found;
}

std::vector<Ref<SceneObject>> Fields::ReadObjects(DataNode node) {
    std::vector<Ref<SceneObject>> objects;
    // Lists within lists are flattened in order. A null or empty entry stays in the result as
    // nullptr.
    if (node.IsArray()) {
        for (size_t i = 0; i < node.Size(); ++i) {
            for (const Ref<SceneObject>& object : ReadObjects(node.At(i))) objects.push_back(object);
        }
    } else if (const size_t star = node.IsString() ? node.AsString().find('*') : std::string::npos;
               star != std::string::npos) {
        const std::string& reference = node.AsString();
        const std::string rest = "@." + reference.substr(star + 1);
        for (const Ref<SceneObject>& child : Resolve(*m_Object, reference.substr(0, star))->Children()) {
            objects.push_back(Resolve(*child, rest));
        }
    } else {
        Read(node, objects.emplace_back());
    }
    return objects;
}

void Fields::Read(DataNode node, Ref<SceneObject>& value) {
    value = node.IsNull() || node.AsString().empty() ? nullptr : Resolve(*m_Object, node.AsString());
}

void Fields::Read(DataNode node, Sprite& value) {
    value = ReadNamed(node, "sprite", Sprite::Find);
}

void Fields::Read(DataNode node, SoundClip& value) {
    value = ReadNamed(node, "sound", SoundClip::Find);
}

void Fields::Read(DataNode node, Template& value) {
    value = ReadNamed(node, "template", Template::Find);
}

void Fields::Read(DataNode node, Ref<Material>& value) {
    value = ReadNamed(node, "material", Material::Find);
}

// The method is looked up now, not at the first call, so its object and component must already
// exist.
void Fields::Read(DataNode node, Callback& value) {
    value = node.AsString().empty() ? nullptr : Bind(*m_Object, node.AsString());
}

void Fields::ThrowMissing(const SceneObject& object, std::string_view type) {
    throw std::runtime_error(fmt::format("{} has no {}", object.Name(), type));
}

int Fields::ParseNumber(const std::string& text) {
    if (text == "true" || text == "false") return text == "true" ? 1 : 0;
    if (const auto number = ParseInt(text)) return *number;
    throw std::runtime_error(fmt::format("the argument \"{}\" is not a number", text));
}

// A number is returned without a check that the enumeration has it. Values from kNamedEnumValues
// up, or below 0, can be given only that way.
int Fields::FindEnumerator(std::string_view name, std::string_view (*nameOf)(int)) {
    if (const auto number = ParseInt(name)) return *number;
    for (int value = 0; value < kNamedEnumValues && !name.empty(); ++value) {
        if (nameOf(value) == name) return value;
    }
    throw std::runtime_error(fmt::format("unknown choice \"{}\"", name));
}

Color Fields::ParseColor(DataNode node) {
    if (node.Size() == 3 || node.Size() == 4) {
        const float alpha = node.Size() == 4 ? node.At(3).AsFloat() : 1;
        return {node.At(0).AsFloat(), node.At(1).AsFloat(), node.At(2).AsFloat(), alpha};
    }
    const std::string_view text = node.IsString() ? std::string_view(node.AsString()) : std::string_view();
    unsigned bits = 0;
    const bool isHex = text.starts_with('#') && (text.size() == 7 || text.size() == 9) &&
                       std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr == text.end();
    if (!isHex) node.Expected("a colour");
    // Nine characters carry alpha in the lowest byte: "#ff800080" gives 0xff8000 and 128 / 255,
    // about 0.5.
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 255) / 255);
}

Vec3 Fields::ParseVector(DataNode node, float z) {
    if (node.IsNumber()) return Vec3(node.AsFloat());
    if (!node.IsArray() || node.Size() < 2 || node.Size() > 3) node.Expected("a vector");
    return {node.At(0).AsFloat(), node.At(1).AsFloat(), node.Size() == 3 ? node.At(2).AsFloat() : z};
}

}  // namespace q7
