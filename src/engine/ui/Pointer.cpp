/*
 * Turns the state of one pointer into presses, clicks, drags and wheel steps for UI components.
 * Dispatch runs Press, Move and Release in that order on a shared Touch, which carries the gesture
 * from frame to frame. A press remembers both the object hit and the widget above it; once the
 * finger has travelled far enough, a drag taker may claim the gesture, which cancels the click.
 * ObjectAt does the hit testing for all of them.
 */
#include "engine/ui/Pointer.h"

#include <ranges>

#include "engine/base/EngineLocal.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

namespace q7 {
namespace {

/// Canvas pixels that a finger may slip before its press becomes a drag.
constexpr float kDragThreshold = 16;

// The selected object outlasts the release, while touched, pressed and dragged end with it.
struct Touch {
    DrawList drawList;
    Ref<SceneObject> selected;
    /// What the finger came down on, until it drags something.
    Ref<SceneObject> touched;
    Ref<Selectable> pressed;
    Ref<SceneObject> dragged;
    DragInfo drag;
};

// A live widget that cannot be pressed is still returned, so a disabled button does not pass its
// press on to a widget further up.
Ref<Selectable> WidgetAbove(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        const Ref<Selectable> widget = object->GetComponent<Selectable>();
        if (widget && widget->IsLive()) return widget;
    }
    return nullptr;
}

// Returns a list of its own, so that a callback which changes the object's components does not
// upset the loop in Tell.
std::vector<Ref<Component>> HandlersOn(const SceneObject& object) {
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object.Components()) {
        if (component->IsLive() && dynamic_cast<DragHandler*>(component.get())) handlers.emplace_back(component.get());
    }
    return handlers;
}

/// The nearest object that follows drags. Of nested scroll views, the nearest that moves the way the finger does.
Ref<SceneObject> DragTakerAbove(Ref<SceneObject> object, Vec2 motion) {
    // A tie counts as vertical. For a motion of (20, 5), a vertical list inside a horizontal one
    // is passed over for the outer one; if no view fits, the inner one is taken after all.
    const bool sideways = std::abs(motion.x) > std::abs(motion.y);
    Ref<SceneObject> nearest;
    for (; object; object = object->Parent()) {
        if (HandlersOn(*object).empty()) continue;
        const Ref<ScrollView> view = object->GetComponent<ScrollView>();
        if (!view || (sideways ? view->horizontal : view->vertical)) return object;
        if (!nearest) nearest = object;
    }
    return nearest;
}

template <class Method, class Argument>
void Tell(const Ref<SceneObject>& object, Method method, const Argument& argument) {
    if (!object) return;
    for (const Ref<Component>& handler : HandlersOn(*object)) {
        // DragHandler is not a Component, so the call needs a cast across to it.
        Callback(handler, [&] { (dynamic_cast<DragHandler&>(*handler).*method)(argument); })();
    }
}

void Press(Touch& touch, Vec2 position) {
    touch.drag = {position, Vec2(0), position};
    touch.touched = Pointer::ObjectAt(position);
    const Ref<Selectable> widget = WidgetAbove(touch.touched);
    touch.pressed = widget && widget->CanBePressed() ? widget : nullptr;
    // A press that hits no pressable widget clears the selection, which also takes the keyboard
    // from an input field.
    touch.selected = touch.pressed ? &touch.pressed->Self() : nullptr;
}

void Move(Touch& touch, Vec2 position) {
    touch.drag.delta = position - std::exchange(touch.drag.position, position);
    // Measured from the press and not from the last step, so that slow drags count too: steps of
    // 10 and 8 pixels the same way make 18 and pass the threshold.
    const Vec2 travelled = position - touch.drag.pressPosition;
    if (touch.touched && glm::length(travelled) >= kDragThreshold) {
        // Emptying touched lets the taker be chosen only once per press. If nobody takes the drag,
        // the press stays and can still end in a click.
        touch.dragged = DragTakerAbove(std::exchange(touch.touched, nullptr), travelled);
        if (touch.dragged) touch.pressed = nullptr;
        Tell(touch.dragged, &DragHandler::OnBeginDrag, touch.drag);
    }
    if (touch.drag.delta != Vec2(0)) Tell(touch.dragged, &DragHandler::OnDrag, touch.drag);
}

void Release(Touch& touch, Vec2 position) {
    touch.touched = nullptr;
    Tell(std::exchange(touch.dragged, nullptr), &DragHandler::OnEndDrag, touch.drag);
    // Cleared before the callback, so that OnClick already finds the touch released.
    const Ref<Selectable> widget = std::exchange(touch.pressed, nullptr);
    if (widget && widget->CanBePressed() && WidgetAbove(Pointer::ObjectAt(position)) == widget) {
        Callback(widget, &Selectable::OnClick)();
    }
}

}  // namespace

void Selectable::Describe(Fields& fields) {
    fields("interactable", interactable);
    fields("disabledTint", disabledTint);
    fields("pressedTint", pressedTint);
}

bool Selectable::CanBePressed() const {
    for (Ref<SceneObject> object = Self(); object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
        if (group && !group->interactable) return false;
    }
    return interactable;
}

Color Selectable::Tint() const {
    if (!interactable) return disabledTint;
    // Turns white again as soon as a drag takes over, since that clears pressed.
    return EngineLocal<Touch>().pressed.Get() == this ? pressedTint : kWhite;
}

Ref<SceneObject> Pointer::Selected() {
    return EngineLocal<Touch>().selected;
}

void Pointer::ClearSelected() {
    EngineLocal<Touch>().selected = nullptr;
}

Ref<SceneObject> Pointer::ObjectAt(Vec2 screen) {
    const Vec2 point(Camera::ScreenToWorld(screen));
    // Later items are drawn on top, so the search runs from the back.
    for (const DrawList::Item& item : EngineLocal<Touch>().drawList.Collect() | std::views::reverse) {
        const auto* image = dynamic_cast<const Image*>(item.renderer);
        // An object scaled to nothing has no inverse matrix to bring the point into its space.
        if (!image || !image->blocksInput || !item.blocksInput || item.world.Determinant() == 0) continue;
        if (item.clip && !item.clip->Contains(point)) continue;
        // The whole rectangle counts, even where a partial fill or a kept aspect leaves it
        // unpainted.
        if (image->Self().Rect().LocalBounds().Contains(item.world.InversePoint(point))) return image->Self();
    }
    return nullptr;
}

void Pointer::Dispatch() {
    Touch& touch = EngineLocal<Touch>();
    const Vec2 position = Input::PointerPosition();
    if (Input::PointerPressed()) Press(touch, position);
    // Runs on release too, so that the last step reaches the drag before it ends.
    if (Input::PointerHeld() || Input::PointerReleased()) Move(touch, position);
    if (Input::PointerReleased()) Release(touch, position);
    // The vertical motion makes the wheel prefer a view that scrolls vertically.
    if (Input::Wheel() != 0) Tell(DragTakerAbove(ObjectAt(position), {0, 1}), &DragHandler::OnWheel, Input::Wheel());
}

}  // namespace q7
