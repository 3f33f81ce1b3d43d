/// Covers the screen at start-up and during scene changes, with a tip and a ring that keeps filling.
#pragma once

#include "core/ui/UICanvas.h"

namespace q7 {

class Image;
class Text;

class PopupLoading : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnOpened() override { _fill = kLowestFill; }

    void SetTip(std::string_view tip);

private:
    static constexpr float kLowestFill = 0.85f;
    static constexpr float kFillPerFrame = 0.01f;

    Ref<Text> m_TextTip;
    Ref<Image> m_ImageLoading;
    float _fill = kLowestFill;
};

}  // namespace q7
