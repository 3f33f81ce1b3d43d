/// One day of the gift calendar.
#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace q7 {

class CanvasGroup;
class Image;
class Text;
struct DailyGiftPack;

class UIDailyGiftItem : public Component {
public:
    // Claimed dims the cell to half alpha and shows the mark, Today makes it pulse, and Later
    // leaves it plain.
    enum class State { Claimed, Today, Later };

    void Describe(Fields& fields) override;

    void SetUp(int day, const DailyGiftPack& gift, State state);
    // Changes neither the fade nor the pulse; those stay as the last SetUp left them.
    void StampClaimed();

private:
    Ref<Image> _imgLayout, _imgGift1, _imgGift2;
    Ref<Text> _txtDay, _txtGiftAmount1, _txtGiftAmount2;
    Ref<SceneObject> m_ClaimedMark;
    Ref<CanvasGroup> m_Fade;
    /// By DailyGiftType.
    std::array<Sprite, 4> _spriteGiftLayout;
};

}  // namespace q7
