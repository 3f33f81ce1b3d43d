/// The title screen. The first tap loads the main menu, or on the very first launch the first level.
#pragma once

#include "core/ui/UICanvas.h"

namespace q7 {

class Image;

class PanelStartMenu : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnStart();

private:
    Routine LoadScreen();

    Ref<Image> _FadeImage;
    Ref<SceneObject> GrMain;
    Ref<SceneObject> GrLoad;
    Ref<Image> BarLoading;
    std::string m_NextScene = "MainMenu";
    bool _isTap = false;
};

}  // namespace q7
