/// What the quest and reward screens' source files all use.
#pragma once

#include "core/flow/GameManager.h"
#include "core/framework/EventManager.h"
#include "core/ui/GUIManager.h"
#include "data/GameText.h"
#include "data/catalogue/GameData.h"
#include "data/profile/ProfileManager.h"
#include "engine/animation/Tween.h"
#include "engine/base/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace q7 {

inline constexpr int kTextClaim = 150;

inline Sprite ItemSprite(Item item) {
    return GameManager::Instance()->GetItemSpriteByID(item);
}

/// Binds a button, with the usual click and squeeze. The action comes a moment later, so it may come twice.
inline void BindButton(Ref<Button> button, Callback action) {
    GUIManager::Instance()->AddClickEvent(button, std::move(action));
}

/// Grows a list's rows from nothing, one after the other.
inline void PopInChildren(const SceneObject& list) {
    float delay = 0;
    for (const Ref<SceneObject>& row : list.Children()) {
        Tween::KillAll(row);
        row->SetLocalScale(kZero);
        Tween::Scale(row, kOne, 0.3f).WithDelay(delay);
        delay += 0.05f;
    }
}

}  // namespace q7
