/// What Component::Describe talks to. One description serves loading, clips that drive a float, and calls by name.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataNode.h"
#include "engine/scene/Template.h"

namespace q7 {

class Material;

class Fields {
public:
    /// Declares a field: a number, bool, string, enumeration, Vec2, Vec3, Color, Sprite, SoundClip, Template, Callback,
    /// Ref, a struct with its own Describe, or a vector or array of those.
    template <class T>
    void operator()(std::string_view name, T& value) {
        if (m_Mode == Mode::Load) {
            Load(name, &value,
                 [](Fields& fields, DataNode node, void* to) { fields.Read(node, *static_cast<T*>(to)); });
        } else if constexpr (std::is_same_v<T, float>) {
            if (m_Mode == Mode::FindFloat && name == m_Wanted) m_Float = &value;
        }
    }

    /// Declares a method that can be called by name. It takes nothing, or an int, bool, enumeration or string.
    template <class Owner, class Class, class Result, class... Parameter>
    void Method(std::string_view name, Owner* owner, Result (Class::*method)(Parameter...)) {
        if (m_Mode != Mode::FindMethod || name != m_Wanted) return;
        m_Method = Callback(owner, [owner, method, text = std::string(m_Argument)] {
            (owner->*method)(ParseArgument<std::remove_cvref_t<Parameter>>(text)...);
        });
    }

    // For the engine.

    /// Sets a component's fields from its template block. Faults are logged with `file` and the object's name.
    static void LoadInto(Component& component, DataNode block, std::string_view file, std::string_view type);
    static float* FindFloat(Component& component, std::string_view name);
    static Callback FindMethod(Component& component, std::string_view name, std::string_view argument);
    /// "OnClose", "Select(2)" or "@Path:Method". Without a path: the nearest of `from` and its ancestors that has it.
    static Callback Bind(SceneObject& from, std::string_view call);
    /// Follows a reference that starts with '@'.
    static Ref<SceneObject> Resolve(SceneObject& from, std::string_view reference);
    static Color ParseColor(DataNode node);
    static Vec3 ParseVector(DataNode node, float z);

private:
    enum class Mode { Load, FindFloat, FindMethod };
    using Reader = void (*)(Fields&, DataNode, void*);

    Fields(Mode mode, SceneObject& object) : m_Mode(mode), m_Object(&object) {}

    void Load(std::string_view name, void* value, Reader reader);
    void ReadBlock(DataNode block, void* value, void (*describe)(Fields&, void*));
    void Report(std::string_view fault) const;
    /// The objects that a reference, a list of them or "@Parent/*" names.
    std::vector<Ref<SceneObject>> ReadObjects(DataNode node);
    [[noreturn]] static void ThrowMissing(const SceneObject& object, std::string_view type);
    static int ParseNumber(const std::string& text);
    static int FindEnumerator(std::string_view name, std::string_view (*nameOf)(int));

    template <class E>
    static E EnumeratorNamed(std::string_view name) {
        return static_cast<E>(FindEnumerator(name, [](int value) { return EnumName(static_cast<E>(value)); }));
    }

    template <class T>
    static T ParseArgument(const std::string& text) {
        if constexpr (std::is_enum_v<T>) {
            return EnumeratorNamed<T>(text);
        } else if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<T>(ParseNumber(text));
        } else {
            return text;
        }
    }

    template <class T>
    static Ref<T> Pick(const Ref<SceneObject>& object) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return object;
        } else {
            const Ref<T> component = object ? object->GetComponent<T>() : nullptr;
            if (object && !component) ThrowMissing(*object, TypeName<T>());
            return component;
        }
    }

    void Read(DataNode node, bool& value) { value = node.AsBool(); }
    void Read(DataNode node, int& value) { value = node.AsInt(); }
    void Read(DataNode node, float& value) { value = node.AsFloat(); }
    void Read(DataNode node, std::string& value) { value = node.AsString(); }
    void Read(DataNode node, Vec2& value) { value = Vec2(ParseVector(node, 0)); }
    void Read(DataNode node, Vec3& value) { value = ParseVector(node, 0); }
    void Read(DataNode node, Color& value) { value = ParseColor(node); }
    void Read(DataNode node, DataNode& value) { value = node; }
    void Read(DataNode node, Sprite& value);
    void Read(DataNode node, SoundClip& value);
    void Read(DataNode node, Template& value);
    void Read(DataNode node, Callback& value);
    void Read(DataNode node, Ref<Material>& value);
    void Read(DataNode node, Ref<SceneObject>& value);

    template <class T>
    void Read(DataNode node, Ref<T>& value) {
        Ref<SceneObject> object;
        Read(node, object);
        value = Pick<T>(object);
    }

    template <class T>
    void Read(DataNode node, std::vector<Ref<T>>& values) {
        values.clear();
        if constexpr (std::is_same_v<T, Material>) {
            for (size_t i = 0; i < node.Size(); ++i) Read(node.At(i), values.emplace_back());
        } else {
            for (const Ref<SceneObject>& object : ReadObjects(node)) values.push_back(Pick<T>(object));
        }
    }

    template <class T>
    void Read(DataNode node, std::vector<T>& values) {
        if (!node.IsArray()) node.Expected("a list");
        values.clear();
        for (size_t i = 0; i < node.Size(); ++i) {
            T value{};
            Read(node.At(i), value);
            values.push_back(std::move(value));
        }
    }

    template <class T, size_t Count>
    void Read(DataNode node, std::array<T, Count>& values) {
        std::vector<T> list;
        Read(node, list);
        if (list.size() != Count) node.Expected(std::to_string(Count) + " entries");
        std::move(list.begin(), list.end(), values.begin());
    }

    template <class T>
    void Read(DataNode node, T& value) {
        if constexpr (std::is_enum_v<T>) {
            value = node.IsNumber() ? static_cast<T>(node.AsInt()) : EnumeratorNamed<T>(node.AsString());
        } else {
            ReadBlock(node, &value, [](Fields& fields, void* block) { static_cast<T*>(block)->Describe(fields); });
        }
    }

    Mode m_Mode;
    SceneObject* m_Object;

    std::string_view m_File;
    std::string_view m_Type;
    DataNode m_Block;
    std::vector<const void*> m_Seen;

    std::string_view m_Wanted;
    std::string_view m_Argument;
    float* m_Float = nullptr;
    Callback m_Method;
};

}  // namespace q7
