#pragma once

#include "core/ui/UICanvas.h"

namespace q7 {

/// A popup whose content grows in when it is shown, and shrinks away before it closes.
class ScalingPopup : public UICanvas {
public:
    void OnEnable() override { Grow(); }
    void OnStartOpen() override;
    void OnClose() override;

protected:
    /// It is on its way out, and takes no more choices.
    bool IsLeaving() const { return m_IsShrinking || IsClosing; }

private:
    void Grow();

    bool m_IsShrinking = false;
};

}  // namespace q7
