/// The title screen. The first tap loads the main menu, or on the very first launch the first level. While another
/// game holds the save folder it only says so, and closing that message quits.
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
    void TellOfFolderInUse();

    Ref<Image> _FadeImage;
    Ref<SceneObject> GrMain;
    Ref<SceneObject> GrLoad;
    Ref<Image> BarLoading;
    std::string m_NextScene = "MainMenu";
    bool _isTap = false;
};

}  // namespace q7
