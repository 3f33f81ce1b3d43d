/// The game in its main menu, with ways to look at what its screens show.
#pragma once

#include <gmock/gmock.h>

#include "core/ui/GUIManager.h"
#include "data/profile/PlayerProfile.h"
#include "engine/render/Camera.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace q7 {

class ServicesTest : public GameTest {
protected:
    void BootToMenu() {
        Boot();
        Play("menu");
    }

    template <class Popup>
    Ref<Popup> Open(UIID id) {
        const auto popup = GUIManager::Instance()->GetUICanvasByID<Popup>(id);
        GUIManager::Instance()->ShowUIPopup(popup, false);
        Wait(0.5f);
        return popup;
    }

    static std::string SmallPicture() { return Assets::ReadText("../tests/services/pictures/small.png").value(); }
    /// 12000 x 12000 pixels in a few kilobytes.
    static std::string GiantPicture() { return Assets::ReadText("../tests/services/pictures/giant.png").value(); }

    static bool IsOpen(UIID id) {
        const Ref<UICanvas> popup = GUIManager::Instance()->FindUICanvas(id);
        return popup && popup->Self().IsActive();
    }

    /// The visible texts of a subtree, in tree order.
    static std::vector<std::string> Texts(ObjectArg root) {
        std::vector<std::string> texts;
        for (const Ref<Text>& text : root.Object()->GetComponentsInChildren<Text>()) {
            if (text->Self().IsActive() && !text->GetText().empty()) texts.push_back(text->GetText());
        }
        return texts;
    }

    /// Taps a button that is named only within `root`.
    void Tap(ObjectArg root, std::string_view path) {
        const Vec2 offset = (Vec2(root.Object()->Find(path)->Position()) - Camera::Center()) * kPixelsPerUnit;
        Play(fmt::format("tap {} {}\nwait 0.6", RoundToInt(kCanvasSize.x / 2 + offset.x),
                         RoundToInt(kCanvasSize.y / 2 - offset.y)));
    }
};

}  // namespace q7
