/// Shows off a part, skill or card that has just been unlocked.
#pragma once

#include "core/ui/UICanvas.h"
#include "engine/render/Sprite.h"

namespace q7 {

class Button;
class Image;
class Text;

class PopupUnlockSkill_ShipSucess : public UICanvas {
public:
    /// Opens the popup over whatever is showing.
    static void Announce(std::string_view text, Sprite picture);

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnClose() override;
    void SetView(std::string_view text, Sprite picture);
    void Show();

private:
    Ref<Text> _txtDesUnlock;
    Ref<Image> _imgItemUnlock;
    Ref<Button> _btClose;
};

}  // namespace q7
