/// Keeps the scene's screens by id, the stack of open popups and the list of open panels, and hands out the back key.
/// Given no screen, an operation does nothing.
#pragma once

#include <map>

#include "core/ui/UICanvas.h"
#include "engine/scene/Template.h"

namespace q7 {

class Button;
class PanelIngame;
class PopupInAppManager;
class PopupMessage;

class GUIManager : public Component {
public:
    static Ref<GUIManager> Instance();
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    // The registry
    void RegisterUI(UICanvas& canvas);
    bool RemoveUICanvas(const UICanvas& canvas);
    /// A popup that the scene lacks is made from its template, hidden. None for an id without one.
    Ref<UICanvas> GetUICanvasByID(UIID id);
    template <class T>
    Ref<T> GetUICanvasByID(UIID id) {
        return GetUICanvasByID(id).As<T>();
    }
    /// Only looks: none unless the screen exists already.
    Ref<UICanvas> FindUICanvas(UIID id) const;
    /// Empty for the screens that their scenes hold.
    static Template GetPrefab(UIID id);
    void FindMainCanvas();
    Ref<SceneObject> GetMainCanvas() const { return m_MainCanvas; }
    static Vec3 GetCenterPosition() { return kZero; }

    // Panels are shown and hidden outright.
    void ShowUIPanel(UIID id) { ShowUIPanel(GetUICanvasByID(id)); }
    void ShowUIPanel(Ref<UICanvas> panel);
    void HideUIPanel(UIID id) { HideUIPanel(GetUICanvasByID(id)); }
    void HideUIPanel(Ref<UICanvas> panel);

    // Popups are animated and stacked.
    /// Of the four, only this one raises "PopupOpen".
    void ShowUIPopup(Ref<UICanvas> popup, bool isClosePrevious);
    void ShowUIPopup(UIID id, bool isClosePrevious) { ShowUIPopup(GetUICanvasByID(id), kZero, isClosePrevious); }
    void ShowUIPopup(UIID id, Vec3 position) { ShowUIPopup(GetUICanvasByID(id), position, true); }
    /// A popup that is already on the stack keeps its place.
    void ShowUIPopup(Ref<UICanvas> popup, Vec3 position, bool isClosePreviousPopup);
    /// Raises "PopupClose". Either flag takes the popup off the stack.
    void HideUIPopup(Ref<UICanvas> popup, bool isClosed, bool isOpenPrevious);
    void HideUIPopup(UIID id, bool isClosed) { HideUIPopup(GetUICanvasByID(id), isClosed, true); }
    void HideUIPopupImmediate(Ref<UICanvas> popup);
    void HideUIPopupAndOpenOther(Ref<UICanvas> closing, Ref<UICanvas> opening);
    void HideAllUIPopup();
    void SwitchPopup(Ref<UICanvas> popupIn, Ref<UICanvas> popupOut, bool isSwitchRightToCenter);
    void ShowPreviousPopup();

    // The stack alone: these show and hide nothing.
    Ref<UICanvas> GetCurrentPopup() const;
    void AddOpenedCanvas(Ref<UICanvas> canvas);
    void RemoveOpenedCanvas(Ref<UICanvas> canvas);
    void CleanOpenPopup();
    void ClearAllOpenedPopupList() { m_CurrentOpenedPopup.clear(); }
    void ClearAllOpenedPanelList() { m_CurrentOpenPanel.clear(); }
    /// Takes the card, quest, upgrade and skill screens off the stack.
    void RemoveMainPopups();

    void HoldBackkey(bool isHold) { IsHoldBackkey = isHold; }
    /// By a screen, or by a slide that is running.
    bool IsBackKeyHeld() const;
    /// Adds the click sound and a short squeeze, after which the callback runs. `isFlip` is for mirrored buttons.
    void AddClickEvent(Ref<Button> button, Callback callback, bool isFlip = false);

    Ref<PanelIngame> GetPanelIngame();
    Ref<PopupInAppManager> GetIAPPopup();
    Ref<PopupMessage> GetMessagePopup();
    /// "Not enough" messages that lead to the shop.
    void ShowAskOpenShop();
    void ShowAskOpenGemShop();
    void ShowAskOpenGoldShop();
    void ShowPanelMainButtons(bool isShow);
    void ShowLoading(bool isShow);
    /// Shows the battle HUD's counters and the navigation bar, unless a result or the revive offer is on top.
    void UpdateUIMainFunctionIngame();

    bool IsHoldBackkey = false;
    /// The last is on top.
    std::vector<Ref<UICanvas>> m_CurrentOpenedPopup;
    std::vector<Ref<UICanvas>> m_CurrentOpenPanel;
    Ref<UICanvas> m_PreviousPopup;
    Ref<UICanvas> m_PreviousPanel;
    /// The navigation bar, which registers itself.
    Ref<SceneObject> m_PanelMainButton;
    Ref<SceneObject> m_MainCanvas;
    /// Survives scene changes.
    Ref<SceneObject> m_SubCanvas;
    Ref<SceneObject> m_PopupLoading;

private:
    void ShowMessage(void (PopupMessage::*setup)());
    void OnActiveSceneChanged();
    void Stow(UICanvas& screen) const;

    std::map<UIID, Ref<UICanvas>> m_GUIMap;
    bool isLoadInitScene = false;
};

}  // namespace q7
