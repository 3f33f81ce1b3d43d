/*
 * Turns a parsed description into a tree of objects. Make creates an object and applies its keys
 * in the order written, calling itself for children. Components are attached on the way but only
 * noted in m_Unloaded; LoadFields fills them in once every object of the build exists. Errors in a
 * key are logged and the rest is still built. Waking the objects is not done here, so a caller
 * such as Template does it after building.
 */
#include "engine/scene/TemplateBuilder.h"

#include "engine/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Project.h"
#include "engine/scene/TemplateSource.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace q7 {
namespace {

// Corners are fractions of the parent, with y = 1 at the top. Equal corners pin to a point, while
// different ones stretch: "fill-x" runs from 0 to 1 across at half height.
struct NamedAnchor {
    std::string_view name;
    Bounds span;
};

// The first entry is also what ApplyRect uses for a block without an anchor, so "center" must stay
// first.
constexpr NamedAnchor kAnchors[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},           {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},          {"fill-right", {{1, 0}, {1, 1}}},
    {"fill-x", {{0, 0.5f}, {1, 0.5f}}},       {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
};

/// Four numbers, or one for all.
Bounds ParseCorners(DataNode node) {
    if (node.IsNumber()) return {Vec2(node.AsFloat()), Vec2(node.AsFloat())};
    // The order is min x, min y, max x, max y.
    return {{node.At(0).AsFloat(), node.At(1).AsFloat()}, {node.At(2).AsFloat(), node.At(3).AsFloat()}};
}

Bounds ParseAnchor(DataNode node) {
    if (!node.IsString()) return ParseCorners(node);
    for (const NamedAnchor& anchor : kAnchors) {
        if (anchor.name == node.AsString()) return anchor.span;
    }
    node.Expected("an anchor");
}

void ApplyRect(RectTransform& rect, DataNode block) {
    // All keys are checked before any is applied, so a misspelt one does not leave the rectangle
    // half set.
    for (size_t i = 0; i < block.Size(); ++i) {
        const std::string& key = block.KeyAt(i);
        if (key != "anchor" && key != "pivot" && key != "pos" && key != "size" && key != "inset") {
            throw std::runtime_error(fmt::format("unknown key \"{}\"", key));
        }
    }
    if (const DataNode pivot = block["pivot"]) {
        // A named pivot is the middle of its span: "top-left" gives (0, 1) and "fill" gives (0.5,
        // 0.5).
        rect.SetPivot(pivot.IsString() ? ParseAnchor(pivot).Center() : Vec2(Fields::ParseVector(pivot, 0)));
    }
    // An inset fills the parent less its margins, and "anchor", "size" and "pos" are then ignored.
    // [10, 20, 30, 40] becomes the offsets (10, 20) and (-30, -40), the second negated because it
    // reaches inwards from the far corner.
    if (const DataNode inset = block["inset"]) {
        const Bounds margins = ParseCorners(inset);
        rect.SetAnchors(Vec2(0), Vec2(1));
        rect.SetOffsets(margins.min, -margins.max);
    } else {
        constexpr float kDefaultSize = 100;
        const Bounds span = block["anchor"] ? ParseAnchor(block["anchor"]) : kAnchors[0].span;
        rect.SetAnchors(span.min, span.max);
        // A stretched axis adds nothing to its span and a pinned one gets 100, so "fill-x" starts
        // as (0, 100). A "size" replaces both numbers.
        rect.SetSizeDelta({span.Size().x > 0 ? 0 : kDefaultSize, span.Size().y > 0 ? 0 : kDefaultSize});
        if (const DataNode size = block["size"]) rect.SetSizeDelta(Fields::ParseVector(size, 0));
        if (const DataNode position = block["pos"]) rect.SetAnchoredPosition(Fields::ParseVector(position, 0));
    }
}

}  // namespace

DataNode TemplateBuilder::Read(const std::string& file) {
    try {
        return DataNode(&TemplateSource::Read(file));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        // Template::Build takes the absent node as a broken file and returns none.
        return DataNode();
    }
}

SceneObject& TemplateBuilder::Build(const std::string& name, DataNode description, SceneObject* parent) {
    SceneObject& object = Make(name, description, parent);
    LoadFields();
    return object;
}

std::vector<SceneObject*> TemplateBuilder::BuildRoots(DataNode scene) {
    std::vector<SceneObject*> roots;
    const DataNode children = scene["children"];
    for (size_t i = 0; i < children.Size(); ++i) roots.push_back(&Make(children.KeyAt(i), children.At(i), nullptr));
    // Waits for the last root, so that all roots stand before any field is loaded.
    LoadFields();
    return roots;
}

SceneObject& TemplateBuilder::Make(const std::string& name, DataNode description, SceneObject* parent) {
    SceneObject& object = World::Get().Make(name, parent);
    for (size_t i = 0; i < description.Size(); ++i) {
        // Caught for each key, so a bad value costs only that setting. A child's errors are caught
        // in its own Make call and logged under the child's name.
        try {
            Apply(object, description.KeyAt(i), description.At(i));
        } catch (const std::exception& error) {
            Log::Error("{}.json: {}: {}: {}", m_File, object.FullName(), description.KeyAt(i), error.what());
        }
    }
    return object;
}

void TemplateBuilder::Apply(SceneObject& object, std::string_view key, DataNode value) {
    if (key == "components") {
        AddComponents(object, value);
    } else if (key == "children") {
        for (size_t i = 0; i < value.Size(); ++i) Make(value.KeyAt(i), value.At(i), &object);
    } else if (key == "rect") {
        ApplyRect(object.Rect(), value);
    } else if (key == "position") {
        object.SetLocalPosition(Fields::ParseVector(value, 0));
    } else if (key == "rotation") {
        object.SetLocalRotation(value.AsFloat());
    } else if (key == "scale") {
        object.SetLocalScale(Fields::ParseVector(value, 1));
    } else if (key == "active") {
        // Sets the bare flag instead of calling SetActive, as no hook may run before the fields
        // are loaded.
        object.m_ActiveSelf = value.AsBool();
    } else if (key == "tag") {
        object.SetTag(value.AsString());
    } else if (key == "layer") {
        object.SetLayer(Project::Get().ContactLayer(value.AsString()));
    } else if (key == "sorting") {
        object.SetSortingLayer(value.AsString());
    } else if (key == "order") {
        object.SetSortingOrder(value.AsInt());
    } else {
        throw std::runtime_error("unknown key");
    }
}

void TemplateBuilder::AddComponents(SceneObject& object, DataNode components) {
    for (size_t i = 0; i < components.Size(); ++i) {
        const std::string_view key = components.KeyAt(i);
        // Keys may carry a suffix to tell two components of one type apart: "Gun#2" is of type
        // "Gun". Without a '#' the whole key is the type.
        const std::string_view type = key.substr(0, key.find('#'));
        const ComponentRegistry::Entry* entry = Engine::Components().Find(type);
        if (!entry) {
            Log::Error("{}.json: {}: unknown component \"{}\"", m_File, object.FullName(), type);
            // Goes on instead of throwing, which would lose the components after this one as well.
            continue;
        }
        object.Attach(std::unique_ptr<Component>(entry->create()), entry->hooks);
        // Attach has taken ownership, so the pointer is fetched back from the end of the object's
        // list.
        m_Unloaded.push_back({object.m_Components.back().get(), type, components.At(i)});
    }
}

void TemplateBuilder::LoadFields() {
    // The pointers still hold after more components were attached, as each component is a heap
    // object of its own.
    for (const Unloaded& each : m_Unloaded) Fields::LoadInto(*each.component, each.fields, m_File, each.type);
    m_Unloaded.clear();
}

}  // namespace q7
