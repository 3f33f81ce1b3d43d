#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace q7 {

class BaseQuest;
class Image;
class Text;
class UIProgressBar;

/// One notice of a main quest. Its clip slides it in and out again.
class UINotifiQuestIngame : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const BaseQuest& quest);
    void Show();
    void OnDisappearAnimationCompleted();

    bool IsShowing = false;

private:
    Ref<Image> m_ImageQuestRequire;
    Ref<SceneObject> m_ImageCompleted;
    Ref<Text> m_TextDescription;
    Ref<UIProgressBar> m_UIProgressBar;
};

/// Shows the main quests as a game begins, and announces each that is finished during it.
class UIPanelNotificationIngame : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Setup();
    void ShowOn() { Start(ShowRows()); }
    void UpdateQuest();
    void CheckJustFinishedQuest();
    /// Nothing is shown while every row is busy.
    void ShowNotifiQuestComplete(const BaseQuest& quest);

private:
    Routine ShowRows();

    std::vector<Ref<UINotifiQuestIngame>> m_NotifiQuestIngames;
    std::vector<std::shared_ptr<BaseQuest>> m_MainQuests;
};

/// A main quest's row on a result popup.
class UIMainQuestIngame : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const BaseQuest& quest);

private:
    Ref<UIProgressBar> m_UIProgress;
    Ref<Text> m_TextMissionDes;
};

}  // namespace q7
