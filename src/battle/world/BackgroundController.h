#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace q7 {

class TiledRenderer;

/// The root of a world's backdrop: tints and scrolls its main plane.
class BackgroundController : public Component {
public:
    void Describe(Fields& fields) override;

    /// Does nothing for an index without a colour.
    void InitColor(int index);
    /// White for an index without a colour.
    Color GetCloudColor(int index) const;
    void OnBackgroundMoving(float speed);

    std::vector<Color> m_BlendColors;
    Ref<TiledRenderer> m_BackgroundPlane;
};

/// Scrolls a plane at its own pace, paused or not.
class BackgroundPlane : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

    Ref<TiledRenderer> m_BackgroundMesh;
    /// Repeats of the texture a second.
    float m_BackgroundSpeed = 10;
};

}  // namespace q7
