/*
 * Starts battles and checks what the in-game HUD shows once the game state behind it has changed.
 * Each test begins a battle through the shared fixture, acts on the ship, the game or the panel
 * directly, lets game time run with Wait, and then reads widgets found by path below the in-game
 * panel. The waits matter, since the super gauge, the count-down and the warnings move with the
 * clock.
 */
#include "battle/BattleTest.h"
#include "battle/hud/HudWidgets.h"
#include "battle/hud/PanelIngame.h"
#include "battle/hud/QuestNotices.h"
#include "core/framework/EventManager.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/quests/BaseQuest.h"

namespace q7 {

namespace {

class Hud : public BattleTest {
protected:
    static PanelIngame& Panel() { return *GUIManager::Instance()->GetPanelIngame(); }
    // The lookup result is dereferenced unchecked, so the path has to exist. Where a widget may be
    // absent, a test calls Find itself and looks at the result.
    static SceneObject& Widget(std::string_view path) { return *Panel().Self().Find(path); }
};

TEST_F(Hud, TheGaugesFollowTheShip) {
    BeginEmptyLevel();
    Fighter& ship = *Game().GetFighter();
    Game().isImmortal = false;
    ship.SetBooster(3);
    ship.OnHit(ship.GetMaxHp() * 2 / 5, kZero);
    const UIHpBar& bar = *Widget("Health").GetComponent<UIHpBar>();
    EXPECT_NEAR(bar.m_ProgresBar->fillAmount, 0.6f, 0.01f);
    // The colours sit a quarter of the bar apart, with m_Color2 at 0.75. Losing 2/5 of the HP
    // leaves 0.6, which is (0.6 - 0.5) / 0.25 = 0.4 of the way from m_Color3 to m_Color2.
    EXPECT_NEAR(bar.m_ProgresBar->color.r, Lerp(bar.m_Color3, bar.m_Color2, 0.4f).r, 0.01f);
    EXPECT_TRUE(Widget("Pip2/Lit").IsActive());
    EXPECT_FALSE(Widget("Pip3/Lit").IsActive());

    ship.TransformToSuper();
    Wait(2.5f);
    EXPECT_NEAR(Widget("SuperBar/Fill").GetComponent<Image>()->fillAmount, 0.5f, 0.02f);
}

TEST_F(Hud, TheHpBarStopsAtFull) {
    BeginEmptyLevel();
    UIHpBar& bar = *Widget("Health").GetComponent<UIHpBar>();
    struct Case {
        float percent, fill;
        Color color;
    };
    // The input is a percentage and the fill a fraction; above 100 both fill and colour stay at
    // the full bar's values.
    for (const Case& each : {Case{0, 0, bar.m_Color5}, Case{75, 0.75f, bar.m_Color2}, Case{100, 1, bar.m_Color1},
                             Case{130, 1, bar.m_Color1}, Case{250, 1, bar.m_Color1}}) {
        bar.SetCurrentHpBar(each.percent);
        EXPECT_FLOAT_EQ(bar.m_ProgresBar->fillAmount, each.fill) << each.percent;
        EXPECT_EQ(bar.m_ProgresBar->color, each.color) << each.percent;
        EXPECT_EQ(bar.m_Background->color, each.color) << each.percent;
    }
}

TEST_F(Hud, GoingToTheBackgroundPausesAndOneResumeIsEnough) {
    Begin("level 1");
    // The second round sends the game away while the pause popup is already open. If that stacked
    // another popup, the single Resume below would leave one on top.
    for (int i = 0; i < 2; ++i) {
        playtest->GetEngine().SetPaused(true);
        playtest->GetEngine().SetPaused(false);
        Wait(0.5f);
        EXPECT_TRUE(Game().IsPause);
    }
    Play("tap Resume\nwait 0.5");
    EXPECT_FALSE(Game().IsPause);
    EXPECT_EQ(TopPopup(), std::nullopt);
}

TEST_F(Hud, ANoticeNeedsAFreeRow) {
    Begin("level 1");
    const auto notices = Widget("Notices").GetComponent<UIPanelNotificationIngame>();
    const auto showing = [&] {
        return std::ranges::count_if(notices->Self().Children(), [](const auto& row) { return row->IsActive(); });
    };
    Game().NormalUp();
    Wait(0.5f);
    EXPECT_EQ(showing(), 3);
    ASSERT_TRUE(WaitUntil([&] { return showing() == 0; }, 10));
    notices->ShowNotifiQuestComplete(*Profile().GetMainQuests().back());
    EXPECT_TRUE(Widget("Notice1").IsActive());
    EXPECT_EQ(showing(), 1);
}

TEST_F(Hud, TheDuelsWarningGoesWithTheGameAndTheCountDownRewinds) {
    Begin("mode PVP");
    Widget("CountDown").SetActive(true);
    Panel().TurnOnPvPWarning(true);
    Wait(1.5f);
    EXPECT_TRUE(Widget("CountDown/Two").IsActive());
    EXPECT_TRUE(Widget("DuelWarning").IsActive());
    EXPECT_EQ(Widget("DuelWarning").GetComponent<Text>()->GetText(), "Opponent has 30s to beat you");

    Widget("CountDown").SetActive(false);
    Panel().OnWin();
    Panel().TurnOnPvPWarning(true);
    // The parent was switched off above, so the child's own flag is read. The count had reached
    // Two, and switching off has put it back to Three.
    EXPECT_TRUE(Widget("CountDown/Three").IsActiveSelf());
    EXPECT_FALSE(Widget("DuelWarning").IsActive());
}

TEST_F(Hud, TheBossWarningShowsOnlyWhereTheLevelListsABoss) {
    Begin("mode BOSS_EVENT");
    EventManager::TriggerEvent("BossWarning");
    EXPECT_FALSE(Panel().Self().Find("BossWarning"));

    Play("menu\nmode ENDLESS\nwait 0.5");
    Game().NormalUp();
    // The second round shows that the warning can come up again after hiding itself.
    for (int i = 0; i < 2; ++i) {
        EventManager::TriggerEvent("BossWarning");
        const Ref<SceneObject> warning = Panel().Self().Find("BossWarning");
        ASSERT_TRUE(warning);
        EXPECT_TRUE(warning->IsActive());
        EXPECT_NEAR(warning->Position().y, GameManager::CameraPosition().y + 3, 1e-3f);
        Wait(2.1f);
        EXPECT_FALSE(warning->IsActive());
    }
}

}  // namespace

}  // namespace q7
