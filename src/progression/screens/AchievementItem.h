/// A row of the achievement tab.
#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "progression/claims/ClaimRow.h"

namespace q7 {

class Achievement;
class Button;
class Image;
class Text;
class UIProgressBar;

class AchievementItem : public ClaimRow {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override { _EnableFill = false; }

    void SetAchievement(int id);
    /// Moves a claimable row to the front of the list, and a finished one to its end.
    void CheckAchievement();
    void SetProgressBar(float fraction);
    void OnClaim();

private:
    Achievement* Find() const;
    void SetUp(Achievement& achievement);

    Ref<Image> _imageIcon, _layoutRender;
    Ref<Text> _txtTitle, _txtReward;
    Ref<UIProgressBar> _progressBar;
    Ref<Button> _btClaim;
    Ref<SceneObject> _MaxImage, _LayoutClaim;
    /// Normal, highlighted.
    std::array<Sprite, 2> _spriteIcons, _layoutState;

    int _id = 0;
    /// After a claim the bar refills from 0.
    bool _EnableFill = false;
    float _progressRun = 0;
    float _progressTarget = 0;
};

}  // namespace q7
