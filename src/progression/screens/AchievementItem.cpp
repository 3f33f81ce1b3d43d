/*
 * Draws one achievement as a row and claims its reward. The row keeps only the id and looks the
 * achievement up when needed. SetUp hides the claim button each time; it comes back through
 * CheckAchievement or, after a claim, through the refill in OnFrame.
 */
#include "progression/screens/AchievementItem.h"

#include "core/widgets/UIProgressBar.h"
#include "progression/ScreenTools.h"
#include "progression/achievements/AchievementManager.h"

namespace q7 {
namespace {

// A share of the whole bar for each frame, so the speed follows the frame rate: a full bar takes
// 15 frames.
constexpr float kFillPerFrame = 0.07f;
constexpr int kTextReward = 99;
constexpr int kTextMax = 717;

}  // namespace

void AchievementItem::Describe(Fields& fields) {
    fields("_imageIcon", _imageIcon);
    fields("_layoutRender", _layoutRender);
    fields("_txtTitle", _txtTitle);
    fields("_txtReward", _txtReward);
    fields("_progressBar", _progressBar);
    fields("_btClaim", _btClaim);
    fields("_MaxImage", _MaxImage);
    fields("_LayoutClaim", _LayoutClaim);
    fields("_spriteIcons", _spriteIcons);
    fields("_layoutState", _layoutState);
}

void AchievementItem::OnFirstFrame() {
    BindButton(_btClaim, {this, &AchievementItem::OnClaim});
}

void AchievementItem::OnFrame() {
    if (!_EnableFill) return;
    // The minimum makes the last step land exactly on the target, which ends the refill: for 0.5,
    // seven frames give 0.49 and the eighth gives 0.5.
    _progressRun = std::min(_progressRun + kFillPerFrame, _progressTarget);
    _EnableFill = _progressRun < _progressTarget;
    SetProgressBar(_progressRun);
    // A refill that ends full means the next reward is already earned, so it can be claimed
    // without reopening the tab.
    if (_progressRun >= 1) _btClaim->SetActive(true);
}

// May return null, so each caller checks the result.
Achievement* AchievementItem::Find() const {
    return ProfileManager::Instance()->m_AchievementManager->GetAchievementByID(_id);
}

void AchievementItem::SetAchievement(int id) {
    _id = id;
    if (Achievement* achievement = Find()) SetUp(*achievement);
}

void AchievementItem::SetUp(Achievement& achievement) {
    const bool isFinished = achievement.IsCompletedAll();
    const size_t look = achievement.IsCompleted() ? 1 : 0;
    _txtTitle->SetText(achievement.GetTitle());
    _txtReward->SetText(fmt::format("{} {}", ToUpper(GameText(kTextReward)), achievement.reward));
    _imageIcon->sprite = _spriteIcons[look];
    _layoutRender->sprite = _layoutState[look];
    _MaxImage->SetActive(isFinished);
    _LayoutClaim->SetActive(!isFinished);
    _btClaim->SetActive(false);

    _progressTarget = achievement.getProgress();
    _progressBar->SetActive(!isFinished);
    _progressBar->SetTextProgress(isFinished ? ToUpper(GameText(kTextMax)) : achievement.getProgressString());
    SetProgressBar(_progressTarget);
}

void AchievementItem::CheckAchievement() {
    Achievement* achievement = Find();
    if (!achievement) return;
    // Tested before IsCompleted, so a row with nothing left to earn goes to the end and gets no
    // claim button.
    if (achievement->IsCompletedAll()) {
        Self().SetAsLastSibling();
    } else if (achievement->IsCompleted()) {
        _btClaim->SetActive(true);
        Self().SetAsFirstSibling();
    }
}

void AchievementItem::SetProgressBar(float fraction) {
    _progressBar->SetProgress(fraction);
}

void AchievementItem::OnClaim() {
    Achievement* achievement = Find();
    if (!achievement || !achievement->IsCompleted() || achievement->isClaimed) return;
    // Read before onUpLevel and captured by value, since the achievement may have another reward
    // by the time the payout runs.
    const int gems = achievement->reward;
    PlayReward({Item::GEM, gems}, _btClaim, _btClaim,
               [gems] { ProfileManager::Instance()->AddGem(gems, CURRENCY_CHANNEL::ACHIEVEMENT); });
    achievement->claimReward();
    achievement->onUpLevel();
    SetUp(*achievement);

    // SetUp has just stored the new target and drawn the bar at it, so the restart from 0 has to
    // follow that call.
    _EnableFill = !achievement->isClaimed;
    _progressRun = 0;
    SetProgressBar(0);
}

}  // namespace q7
