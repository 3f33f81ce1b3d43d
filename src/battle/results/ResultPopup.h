#pragma once

#include <string_view>

#include "core/ui/UICanvas.h"

namespace q7 {

class Button;
class Skeleton;
class Text;

/// What the four result popups share: counters that count up, and leaving by way of the rating prompt or an
/// interstitial. They only present: the game controller has paid everything before they open.
class ResultPopup : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnOpened() override;
    void OnBack() override { OnHome(); }

    void OnHome();
    void OnNext() { OnHome(); }
    void OnHomeNxtMatch();
    /// Opens the loadout popup over the play scene.
    virtual void OnReplay();
    virtual void OnOpenUpgradeShop();
    /// Whether to ask for a rating now. Every call counts as a play.
    bool IsShowRate();

protected:
    /// Before the first counter, and between two.
    static constexpr float kFirstWait = 1;
    static constexpr float kBreath = 0.2f;

    virtual Routine CountUp() = 0;
    static bool IsTenthPlay(int playCount) { return playCount > 0 && playCount % 10 == 0; }
    virtual bool IsRatingDue(int playCount) const;

    /// Sets the targets, with the time and the score of the game that has ended.
    void InitResult(int kills, int gold);
    void ShowTitle(bool isWin);
    void ShowUpgradeBadge();
    static void ShowHudInfo();
    /// What a counter adds its steps up in: the score in double precision, the others in single.
    enum class Running { Float, Double };
    /// About ten steps up to the target, then the tweens called `panel`. The label may be none.
    static Routine Count(Ref<Text> label, double target, std::string_view panel, std::string_view suffix = {},
                         Running running = Running::Float);
    Routine CountTime();

    Ref<Skeleton> m_TitleAnimation;
    Ref<Text> _txtTime, _txtScore, _txtKillEnemy, _txtGold;
    Ref<Button> _btHome, _btReplay, _btShop;

    // The counters' targets
    int _timeminute = 0;
    int _timesecond = 0;
    double _score = 0;
    int _killenemy = 0;
    int _gold = 0;

    /// The count-up has run to its end, and does not run again when the popup is shown again.
    bool isShowed = false;
    bool _IsWin = false;
    int currentLevel = 0;

private:
    Routine CountUpOnce();
    void Leave(const Callback& continuation);
};

}  // namespace q7
