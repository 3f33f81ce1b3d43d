/// Buttons and toggles. They need an Image on or under their object to be touched through.
#pragma once

#include "engine/ui/Pointer.h"

namespace q7 {

/// Field: onClick ("OnClose", "Select(2)", "@Path:Method"). That call comes first, and clearing `clicked` keeps it.
class Button : public Selectable {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

    Event<> clicked;

private:
    Callback m_Bound;
};

/// Fields: isOn, mark (shown while on), onChanged.
class Toggle : public Selectable {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { SetOn(m_IsOn, false); }
    void OnClick() override { SetOn(!m_IsOn); }

    bool IsOn() const { return m_IsOn; }
    void SetOn(bool on, bool notify = true);

    Event<bool> changed;

private:
    bool m_IsOn = false;
    Ref<SceneObject> m_Mark;
    Callback m_Bound;
};

}  // namespace q7
