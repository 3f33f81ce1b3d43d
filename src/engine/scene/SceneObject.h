/// A named node of the scene's tree: a transform, children and components. Include Component.h to use it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace q7 {

class Component;
class ObjectArg;
class RectTransform;

/// Which of the hooks that come in every frame a component overrides.
struct UsedHooks {
    bool frame = true;
    bool lateFrame = true;
    bool contactStay = true;
};

class SceneObject final : public Tracked {
public:
    /// An empty, active object. The scene owns it.
    static Ref<SceneObject> Create(std::string name);

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// "MainCanvas/Panel/Close".
    std::string FullName() const;

    const std::string& Tag() const { return m_Tag; }
    bool HasTag(std::string_view tag) const { return m_Tag == tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }

    /// The contact layer, 0..31.
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer & 31; }

    void SetActive(bool active);
    /// The object's own flag.
    bool IsActiveSelf() const { return m_ActiveSelf; }
    /// Active, and so are all its ancestors.
    bool IsActive() const { return m_Active; }
    /// Destroy has been called on it or on an ancestor.
    bool IsDoomed() const { return m_Doomed || (m_Parent && m_Parent->IsDoomed()); }
    /// Lets this object's root survive scene changes.
    void MakePersistent();

    // The tree.

    Ref<SceneObject> Parent() const { return m_Parent; }
    /// Becomes the last child, or a root for none. Without `keepWorld` the local values stay instead.
    void SetParent(ObjectArg parent, bool keepWorld = true);
    /// Copy the list before a loop that adds, moves or reorders children.
    const std::vector<Ref<SceneObject>>& Children() const { return m_Children; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    /// None for a bad index.
    Ref<SceneObject> Child(int index) const;
    /// Follows "Hull/Light" or "../Gun". Each name is the nearest descendant so called.
    Ref<SceneObject> Find(std::string_view path) const;
    bool IsWithin(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // The transform. Rotation is about the view axis and reads back in [0, 360).

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    /// Moves in world space.
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }

    float LocalRotation() const { return m_Rotation; }
    void SetLocalRotation(float degrees);
    float Rotation() const;
    void SetRotation(float degrees);
    void Rotate(float degrees) { SetLocalRotation(m_Rotation + degrees); }
    /// The object's axes in the world, of length 1.
    Vec3 Up() const;
    Vec3 Right() const;

    Vec3 LocalScale() const { return m_Scale; }
    void SetLocalScale(Vec3 scale) { m_Scale = scale; }
    Vec3 WorldScale() const;

    Vec3 LocalToWorld(Vec3 point) const;
    Vec3 WorldToLocal(Vec3 point) const;
    Affine LocalMatrix() const;
    Affine WorldMatrix() const;

    /// The anchored rectangle of a UI object (engine/ui/RectTransform.h). An object without one is given one.
    RectTransform& Rect();
    RectTransform* FindRect() const { return m_Rect.get(); }

    // Drawing. Descendants inherit these unless they set their own; ties are drawn in tree order.

    void SetSortingLayer(std::string_view name);
    void SetSortingOrder(int order);
    /// The order in force here, own or inherited.
    int SortingOrder() const;
    /// 0..1: how white the sprites of this subtree are drawn.
    void SetFlash(float amount) { m_Flash = amount; }
    float Flash() const { return m_Flash; }

    // Components. T may be a base class or an interface.

    template <class T>
    Ref<T> AddComponent();
    template <class T>
    Ref<T> GetComponent() const;
    /// These three look at this object too.
    template <class T>
    Ref<T> GetComponentInParents() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    /// Calls the described method of that name on every component that has one. False if none has.
    bool SendMessage(std::string_view method, std::string_view argument = {});

private:
    friend class ContactWorld;
    friend class DrawList;
    friend class RectTransform;
    friend class TemplateBuilder;
    friend class World;

    explicit SceneObject(std::string name);

    void Attach(std::unique_ptr<Component> component, UsedHooks hooks);
    /// Runs the creation and enabling hooks that are due.
    void Wake();
    std::vector<Component*> ComponentsInTree(bool includeInactive) const;
    std::vector<Ref<SceneObject>>& Siblings() const;
    float WorldZ() const;
    /// -1 where the world scale mirrors, which reverses the turning of children.
    float Handedness() const;

    // What every frame reads comes first, so that a moving object costs two cache lines.
    SceneObject* m_Parent = nullptr;
    std::unique_ptr<RectTransform> m_Rect;
    Vec3 m_Position{0};
    Vec3 m_Scale{1};
    float m_Rotation = 0;
    /// Cosine and sine of the rotation.
    Vec2 m_Axis{1, 0};
    int m_Layer = 0;
    bool m_HearsContactStay = false;
    bool m_ActiveSelf = true;
    bool m_Active = false;
    /// Inside OnCreate, where a change of activity only sets the flag.
    bool m_Creating = false;
    bool m_Doomed = false;
    bool m_Persistent = false;
    bool m_HasSortingOrder = false;

    std::string m_Name;
    std::string m_Tag;
    std::vector<Ref<SceneObject>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    /// -1 inherits.
    int m_SortingLayer = -1;
    int m_SortingOrder = 0;
    float m_Flash = 0;
    /// Where the world owns this.
    size_t m_Slot = 0;
};

}  // namespace q7
