/// The floating icon, which takes turns among the promoted applications while it is enabled.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class Image;

class FloatAdManager : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

    void ShowAd(float x, float y, float width, float height);
    void HideAd() { isEnabled = false; }
    void OnClickFloatAds();

private:
    Ref<Image> adsIcon;
    Ref<SceneObject> floatAdButton;

    /// Of the application on screen; empty for none.
    std::string m_ShownLink;
    bool isEnabled = false;
    /// It has had an icon.
    bool isCanShow = false;
    /// Real seconds since the start.
    float adShowLastTime = 0;
};

}  // namespace q7
