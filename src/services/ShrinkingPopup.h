/// A popup whose content shrinks away before the usual close.
#pragma once

#include "core/ui/UICanvas.h"
#include "engine/animation/Ease.h"

namespace q7 {

class ShrinkingPopup : public UICanvas {
public:
    void OnStartOpen() override;
    void OnClose() override { Shrink(0.25f, Ease::OutQuad); }

protected:
    void Shrink(float seconds, Ease ease);
    /// Grows the content from nothing. To be called after OnStartOpen.
    void PopIn(float scale, Callback done = {});

private:
    bool m_IsShrinking = false;
};

}  // namespace q7
