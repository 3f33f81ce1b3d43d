/// Trigger shapes. They follow their object's transform, and report to the components on that object.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

/// A circle or a turned box, in the world.
struct ContactShape {
    Vec2 center{0};
    /// A box's half sizes along `axis` and across it.
    Vec2 half{0};
    Vec2 axis{1, 0};
    float radius = 0;
    bool isBox = false;
};

/// Field: offset. A change of the object's layer counts from the next contact step.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool HasTag(std::string_view tag) const { return Self().HasTag(tag); }
    virtual ContactShape WorldShape() const = 0;

    Vec2 offset{0};

private:
    friend class ContactWorld;

    int m_Slot = -1;
};

/// Field: radius.
class CircleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    ContactShape WorldShape() const override;

    float radius = 0.5f;
};

/// Field: size.
class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    ContactShape WorldShape() const override;

    Vec2 size{1};
};

}  // namespace q7
