/*
 * Keeps the tree of named objects with their transforms, components and drawing order, and finds
 * objects by path. Only local position, rotation and scale are stored; world values are worked out
 * through the parents on each call, so moving a parent needs no update of its children. An object
 * stands in its parent's child list or, without a parent, in the world's roots, and Siblings picks
 * the one that m_Parent implies at that moment.
 */
#include "engine/scene/Fields.h"
#include "engine/scene/Project.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace q7 {
namespace {

// Searches level by level, so a child wins over a grandchild and an earlier sibling over a later
// one. `top` itself is not considered. The loop uses an index because the queue grows meanwhile.
Ref<SceneObject> NearestNamed(const SceneObject& top, std::string_view name) {
    std::vector<const SceneObject*> queue{&top};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const Ref<SceneObject>& child : queue[i]->Children()) {
            if (child->Name() == name) return child;
            queue.push_back(child.Get());
        }
    }
    return nullptr;
}

float DivideOr(float value, float divisor, float fallback) {
    return divisor != 0 ? value / divisor : fallback;
}

}  // namespace

SceneObject::SceneObject(std::string name) : m_Name(std::move(name)) {}

SceneObject::~SceneObject() {
    Expire();
}

Ref<SceneObject> SceneObject::Create(std::string name) {
    SceneObject& object = World::Get().Make(std::move(name), nullptr);
    object.Wake();
    return object;
}

std::string SceneObject::FullName() const {
    return m_Parent ? m_Parent->FullName() + "/" + m_Name : m_Name;
}

void SceneObject::SetActive(bool active) {
    // Once its destruction has begun, nothing brings an object back.
    if (active == m_ActiveSelf || (active && m_Doomed && World::Get().IsDestroying())) return;
    m_ActiveSelf = active;
    if (m_Rect) RectTransform::InvalidateLayouts();
    World::Get().Refresh(*this);
}

void SceneObject::MakePersistent() {
    // The mark is put on the topmost ancestor, whichever object in the tree is asked.
    if (m_Parent) return m_Parent->MakePersistent();
    m_Persistent = true;
}

void SceneObject::Wake() {
    World::Get().Wake(*this);
}

void SceneObject::Attach(std::unique_ptr<Component> component, UsedHooks hooks) {
    component->m_Object = this;
    component->m_Hooks = hooks;
    m_HearsContactStay = m_HearsContactStay || hooks.contactStay;
    m_Components.push_back(std::move(component));
}

std::vector<Ref<SceneObject>>& SceneObject::Siblings() const {
    return m_Parent ? m_Parent->m_Children : World::Get().roots;
}

void SceneObject::SetParent(ObjectArg parent, bool keepWorld) {
    SceneObject* next = parent.Object().Get();
    if (next == m_Parent) return;
    // A cycle would make every walk up the parents endless. IsWithin also counts the object
    // itself, so that is refused too.
    if (next && next->IsWithin(*this)) return Log::Error("{} cannot become its own descendant", FullName());

    // World values depend on the parent, so they are taken before m_Parent changes. Siblings()
    // likewise means the old list up to that change and the new one after it.
    const Vec3 position = Position();
    const float rotation = Rotation();
    const Vec3 scale = WorldScale();
    Siblings().erase(Siblings().begin() + SiblingIndex());
    m_Parent = next;
    Siblings().emplace_back(this);
    if (m_Rect) RectTransform::InvalidateLayouts();
    if (keepWorld) {
        const Vec3 outer = next ? next->WorldScale() : kOne;
        // A world scale of 6 under a parent of 3 becomes 2. On an axis where the parent's scale is
        // 0 no local value could restore it, so the old one stays.
        for (int axis = 0; axis < 3; ++axis) m_Scale[axis] = DivideOr(scale[axis], outer[axis], m_Scale[axis]);
        SetRotation(rotation);
        SetPosition(position);
    }
    World::Get().Refresh(*this);
}

Ref<SceneObject> SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? m_Children[index] : nullptr;
}

// Each name is sought at any depth below the last match, so "Panel/Icon" also finds an Icon inside
// a row of Panel. There is no going back: if the nearest Panel has no Icon, the result is nullptr.
// An empty path gives the object itself.
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    Ref<SceneObject> found = const_cast<SceneObject*>(this);
    while (found && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name != ".") found = name == ".." ? found->Parent() : NearestNamed(*found, name);
    }
    return found;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    // Searches from the end and has no lower stop, so the object must be in the list that Siblings
    // returns.
    int index = static_cast<int>(siblings.size()) - 1;
    while (siblings[index].Get() != this) --index;
    return index;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    siblings.erase(siblings.begin() + SiblingIndex());
    // The limit is the size after removal. SetAsLastSibling relies on it: with 4 siblings it
    // passes 4, and 3 remain, so the object goes in at 3, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (m_Rect) RectTransform::InvalidateLayouts();
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

Vec3 SceneObject::LocalPosition() const {
    if (!m_Rect) return m_Position;
    const Vec2 offset = m_Rect->AnchoredPosition();
    return {m_Rect->AnchorPoint() + offset, m_Position.z};
}

void SceneObject::SetLocalPosition(Vec3 position) {
    m_Position = position;
    // The rect stores an offset from its anchor: with the anchor at (100, 50), position (130, 40)
    // is kept as (30, -10). LocalPosition adds the anchor again and takes only z from m_Position.
    if (m_Rect) m_Rect->SetAnchoredPosition(Vec2(position) - m_Rect->AnchorPoint());
}

Vec3 SceneObject::Position() const {
    return m_Parent ? m_Parent->LocalToWorld(LocalPosition()) : LocalPosition();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(m_Parent ? m_Parent->WorldToLocal(position) : position);
}

void SceneObject::SetLocalRotation(float degrees) {
    const float wrapped = WrapAngle(degrees);
    if (std::exchange(m_Rotation, wrapped) == wrapped) return;
    // The matrices use m_Axis, so it must change together with m_Rotation. 180 is written out
    // because the sine of a rounded pi is not exactly 0.
    m_Axis = wrapped == 180 ? Vec2(-1, 0) : Vec2(std::cos(wrapped * kDegToRad), std::sin(wrapped * kDegToRad));
}

float SceneObject::Rotation() const {
    if (!m_Parent) return m_Rotation;
    // A mirrored parent reverses the child's turn: with the parent at 30 and the child at 10 the
    // result is 20. SetRotation undoes it the same way: (20 - 30) * -1 = 10.
    return WrapAngle(m_Parent->Rotation() + m_Rotation * m_Parent->Handedness());
}

void SceneObject::SetRotation(float degrees) {
    SetLocalRotation(m_Parent ? (degrees - m_Parent->Rotation()) * m_Parent->Handedness() : degrees);
}

float SceneObject::Handedness() const {
    const Vec3 scale = WorldScale();
    return scale.x * scale.y < 0 ? -1 : 1;
}

Vec3 SceneObject::Up() const {
    const Vec3 right = Right();
    return {-right.y, right.x, 0};
}

Vec3 SceneObject::Right() const {
    return m_Parent ? Rotated(kRight, Rotation()) : Vec3(m_Axis, 0);
}

Vec3 SceneObject::WorldScale() const {
    return m_Parent ? m_Parent->WorldScale() * m_Scale : m_Scale;
}

float SceneObject::WorldZ() const {
    // Depth simply adds up through the parents; rotation and scale do not touch it.
    return m_Position.z + (m_Parent ? m_Parent->WorldZ() : 0);
}

Vec3 SceneObject::LocalToWorld(Vec3 point) const {
    return {WorldMatrix().Point(point), WorldZ() + point.z};
}

Vec3 SceneObject::WorldToLocal(Vec3 point) const {
    return {WorldMatrix().InversePoint(point), point.z - WorldZ()};
}

Affine SceneObject::LocalMatrix() const {
    // The second column is the first axis turned a quarter to the left, with its own scale: at 90
    // degrees and scale (2, 3) the columns are about (0, 2) and (-3, 0).
    return {m_Axis * m_Scale.x, Vec2(-m_Axis.y, m_Axis.x) * m_Scale.y, LocalPosition()};
}

Affine SceneObject::WorldMatrix() const {
    return m_Parent ? m_Parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

RectTransform& SceneObject::Rect() {
    if (!m_Rect) {
        m_Rect = std::make_unique<RectTransform>(*this);
        // The position so far becomes the offset from the anchor.
        m_Rect->SetAnchoredPosition(m_Position);
        RectTransform::InvalidateLayouts();
    }
    return *m_Rect;
}

void SceneObject::SetSortingLayer(std::string_view name) {
    m_SortingLayer = Project::Get().SortingLayer(name);
}

void SceneObject::SetSortingOrder(int order) {
    m_SortingOrder = order;
    m_HasSortingOrder = true;
}

int SceneObject::SortingOrder() const {
    // The flag tells an order of 0 that was set from one that was not; the latter is taken from
    // the nearest ancestor that has one.
    return m_HasSortingOrder || !m_Parent ? m_SortingOrder : m_Parent->SortingOrder();
}

std::vector<Component*> SceneObject::ComponentsInTree(bool includeInactive) const {
    std::vector<Component*> all;
    std::vector<const SceneObject*> stack{this};
    while (!stack.empty()) {
        const SceneObject* object = stack.back();
        stack.pop_back();
        for (const auto& component : object->m_Components) all.push_back(component.get());
        // Children are pushed in reverse so that the first is popped first, which gives parents
        // before children in sibling order. An inactive child is skipped with all below it, but
        // the starting object is not tested.
        for (auto child = object->m_Children.rbegin(); child != object->m_Children.rend(); ++child) {
            if (includeInactive || (*child)->m_ActiveSelf) stack.push_back(child->Get());
        }
    }
    return all;
}

bool SceneObject::SendMessage(std::string_view method, std::string_view argument) {
    bool heard = false;
    // The count is fixed beforehand, so a component that a called method adds does not get this
    // message. Every component with the method is called, not just the first as in Bind.
    for (size_t i = 0, count = m_Components.size(); i < count; ++i) {
        const Callback call = Fields::FindMethod(*m_Components[i], method, argument);
        heard = heard || call;
        call();
    }
    return heard;
}

}  // namespace q7
