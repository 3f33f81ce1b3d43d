/*
 * Waits for a tap, picks the next scene and loads it behind a progress bar and a fade. The new
 * scene is held back until the fade has finished. Because this panel goes away with its scene, a
 * persistent Arrival object listens for the change and opens the right panels afterwards. The
 * _isTap flag lets the loading start just once.
 */
#include "menus/main/PanelStartMenu.h"

#include "core/assets/TextureStreamManager.h"
#include "core/audio/SoundManager.h"
#include "core/flow/GameManager.h"
#include "core/ui/PopupMessage.h"
#include "data/GameText.h"
#include "data/profile/ProfileManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "menus/common/MenuTools.h"

namespace q7 {

namespace {

constexpr float kBarStep = 0.02f;
constexpr float kFadeStep = 0.05f;
constexpr int kTextFolderInUse = 821;

/// Outlives the title screen, to open the scene that replaces it.
class Arrival final : public Component {
public:
    void OnCreate() override {
        // Without this the object would be destroyed together with the title scene, before it
        // could react to the new one.
        Self().MakePersistent();
        Scenes::Activated().Add({this, &Arrival::OnActiveSceneChanged});
    }

private:
    void OnActiveSceneChanged() {
        // Unsubscribing first makes this run for one scene change only; later changes must not
        // open the menu panels again.
        Scenes::Activated().RemoveOwner(this);
        Destroy(this);
        // The new scene brings its own canvas, which has to be found before panels are shown on
        // it.
        Gui().FindMainCanvas();
        GameManager::Instance()->SetSceneName(Scenes::ActiveName());
        if (IsInMainMenu()) {
            Gui().ShowUIPanel(UIID::MAIN_MENU);
            Gui().ShowUIPanel(UIID::MAIN_QUEST);
            EventManager::TriggerEvent("UpdateMainQuestContent");
        } else {
            SoundManager::Instance()->StopAllBackgroundSound();
        }
    }
};

}  // namespace

void PanelStartMenu::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("_FadeImage", _FadeImage);
    fields("GrMain", GrMain);
    fields("GrLoad", GrLoad);
    fields("BarLoading", BarLoading);
}

void PanelStartMenu::OnCreate() {
    Init(true);
}

void PanelStartMenu::OnFirstFrame() {
    SoundManager::Instance()->PlayMenuBG();
    GameManager::Instance()->LoadTimeCurrent();
    // The first reading starts the clock of the piece offers.
    Profile().GetDateTimeSellPieceDevice();
    if (Platform::Services().isDataFolderInUse) TellOfFolderInUse();
}

/// Playing on would give a new player whose progress is never saved.
void PanelStartMenu::TellOfFolderInUse() {
    // Counts as a tap already made, so OnFrame ignores the pointer and the game cannot be started
    // behind the message.
    _isTap = true;
    const Ref<PopupMessage> popup = Gui().GetMessagePopup();
    popup->SetupOKState(GameText(MenuText::kNotice), GameText(kTextFolderInUse), {this, [] { Application::Quit(); }});
    popup->SetTextState(PopupMessage::kWhiteText);
    popup->SetImage(GameManager::Instance()->m_ErrorIcon);
    Gui().ShowUIPopup(popup, false);
}

void PanelStartMenu::OnFrame() {
    if (_isTap || !Input::PointerPressed()) return;
    _isTap = true;
    OnStart();
}

void PanelStartMenu::OnStart() {
    GrMain->SetActive(false);
    GrLoad->SetActive(true);
    // On the first launch the mark is stored before loading, and part 1 of each kind is selected
    // because the level starts without a visit to the menu. Later launches keep the default scene,
    // the main menu.
    if (Platform::Settings().GetInt(MenuKey::kLaunched) == 0) {
        Platform::Settings().SetInt(MenuKey::kLaunched, 1);
        m_NextScene = "Level_Scene";
        const Ref<ProfileManager> profiles = ProfileManager::Instance();
        profiles->SelectMainPart(1);
        profiles->SelectShieldPart(1);
        profiles->SelectSubPart(1);
    }
    Start(LoadScreen());
}

Routine PanelStartMenu::LoadScreen() {
    // Must exist before the scene is allowed to activate, or it would miss the change.
    SceneObject::Create("Arrival")->AddComponent<Arrival>();
    const auto load = Scenes::LoadAsync(m_NextScene, false);
    // The bar is paced by frames and not by the real loading: 0.02 a frame fills it in about 50
    // frames. The actual load is awaited further down.
    for (float progress = 0; progress <= 1;) {
        progress += kBarStep;
        BarLoading->fillAmount = Clamp01(progress);
        co_await WaitFrame();
    }

    TextureStreamManager::Instance()->LoadPermanentMaterial();
    if (m_NextScene.find("Level") != std::string::npos)
        TextureStreamManager::Instance()->LoadBackgroundMaterialByName(1);
    while (load->progress < SceneLoad::kReady) co_await WaitFrame();

    _FadeImage->SetActive(true);
    while (_FadeImage->color.a < 1) {
        // Adds 0.05 a frame, about 20 frames from fully transparent. The clamp makes the last step
        // land on 1, which ends the loop.
        _FadeImage->SetAlpha(Clamp01(_FadeImage->color.a + kFadeStep));
        co_await WaitFrame();
    }
    // Allowed only now, so the switch of scenes happens behind the opaque image.
    load->allowActivation = true;
}

}  // namespace q7
