/// A popup whose content shrinks away before the usual close.
#pragma once

#include "core/ui/UICanvas.h"

namespace q7 {

class Tween;

class ShrinkingPopup : public UICanvas {
public:
    void OnStartOpen() override;
    void OnClose() override { Shrink(0.25f); }

protected:
    /// The returned tween may be tuned. It is none while the popup is already going.
    Ref<Tween> Shrink(float seconds);
    /// Grows the content from nothing.
    Tween& PopIn(float scale);

private:
    Ref<Tween> m_Shrinking;
};

}  // namespace q7
