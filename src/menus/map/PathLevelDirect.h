/// A line that draws itself, growing by a fifth of its picture each frame.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class PathLevelDirect : public Component {
public:
    /// Raised whenever any line is complete.
    static Event<>& fillDone();

    void Describe(Fields& fields) override;
    void OnFrame() override;
    void StartFill();

    /// In widths of the picture.
    float WidthTarget = 1;

private:
    float m_Width = 0;
    bool m_Filling = false;
};

}  // namespace q7
