/// A handle to a parsed object template under assets/templates.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace q7 {

struct TemplateData;

class Template {
public:
    Template() = default;

    /// By path ("combat/bullets/Bullet_1") or bare file name ("Bullet_1"). Empty if there is no such file.
    static Template Find(std::string_view name);
    /// Like Find, but a missing file is an error.
    static Template Get(std::string_view name);
    /// Everything in a folder and its subfolders, sorted by path. Nothing is parsed until it is used.
    static std::vector<Template> InFolder(std::string_view folder);

    explicit operator bool() const { return m_Data != nullptr; }
    bool operator==(const Template&) const = default;

    /// The bare file name, which instances are named after.
    const std::string& Name() const;
    /// A building block that only makes sense extended: it says "abstract", or has a parameter without a default.
    bool IsAbstract() const;

    /// Sets all values, then runs OnCreate and OnEnable. None for an empty handle or a broken file.
    /// Under a parent the template's transform is the local one.
    Ref<SceneObject> Instantiate(ObjectArg parent = nullptr) const;
    /// Placed in the world before any hook runs.
    Ref<SceneObject> Instantiate(Vec3 position, float rotation = 0, ObjectArg parent = nullptr) const;
    /// The instance's component.
    template <class T>
    Ref<T> Instantiate(ObjectArg parent = nullptr) const {
        const Ref<SceneObject> object = Instantiate(parent);
        return object ? object->GetComponent<T>() : nullptr;
    }

    /// Loads this template and every template and sound that it names, so that play need not. With `pictures` the
    /// pictures that they name go into the atlas too, which is worth it only for what the scene will show. Without
    /// them, a template that has not been built yet lets its tree go again: of a whole folder a level builds few, and
    /// what they extend stays, so that reading one again when it is built is quick.
    void Preload(bool pictures = true) const;

private:
    explicit Template(TemplateData* data) : m_Data(data) {}

    Ref<SceneObject> Build(ObjectArg parent) const;

    TemplateData* m_Data = nullptr;
};

}  // namespace q7
