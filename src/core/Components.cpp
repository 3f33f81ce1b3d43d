/*
 * Tells the component registry about the core component types, grouped roughly by the folder they
 * come from. The types are passed as template arguments, so each must be declared by one of the
 * headers above, and a misspelt or removed type stops the build rather than failing at run time.
 */
#include "core/Components.h"

#include "core/assets/SpriteManager.h"
#include "core/assets/TextureStreamManager.h"
#include "core/audio/Sound.h"
#include "core/audio/SoundManager.h"
#include "core/dev/Probes.h"
#include "core/entities/AIController.h"
#include "core/entities/BezierSpline.h"
#include "core/entities/Character.h"
#include "core/entities/CharacterPart.h"
#include "core/entities/IngameObject.h"
#include "core/entities/MessageDispatcher.h"
#include "core/entities/PartSprite.h"
#include "core/flow/CameraController.h"
#include "core/flow/GameManager.h"
#include "core/flow/Shaker.h"
#include "core/flow/WinDetectingCollider.h"
#include "core/framework/EventManager.h"
#include "core/hooks/AnalyticsManager.h"
#include "core/hooks/GameServiceManager.h"
#include "core/hooks/PushNotificationManager.h"
#include "core/ui/BackKeyManagerMain.h"
#include "core/ui/GUIManager.h"
#include "core/ui/MyTipView.h"
#include "core/ui/PopupLoading.h"
#include "core/ui/PopupMessage.h"
#include "core/ui/PopupQuitGame.h"
#include "core/ui/UICanvas.h"
#include "core/widgets/UIGameText.h"
#include "core/widgets/UIImageState.h"
#include "core/widgets/UILoading.h"
#include "core/widgets/UIProgressBar.h"
#include "core/widgets/UIRewardItem.h"
#include "core/widgets/UIScrollContent.h"
#include "core/widgets/UISharedTextSize.h"
#include "engine/scene/ComponentRegistry.h"

namespace q7 {

void RegisterCoreComponents(ComponentRegistry& registry) {
    // SpriteManager and TextureStreamManager each store themselves as the static instance in
    // OnCreate, so a second object with either component would replace the first as the one
    // Instance returns.
    registry.Add<EventManager, SpriteManager, TextureStreamManager, SoundManager, Sound>();
    // DummyTarget has no include under its own name and arrives through one of the other headers,
    // as does AnalyticsBackend below.
    registry.Add<IngameObject, DummyTarget, Character, CharacterPart, PartSprite, AIController, BezierSpline,
                 MessageDispatcher>();
    registry.Add<GameManager, CameraController, Shaker, WinDetectingCollider>();
    registry.Add<AnalyticsManager, AnalyticsBackend, GameServiceManager, PushNotificationManager>();
    registry.Add<GUIManager, UICanvas, BackKeyManagerMain, PopupMessage, PopupLoading, PopupQuitGame, MyTipView>();
    registry.Add<UIGameText, UIProgressBar, UIScrollContent, UIImageState, UILoading, UIRewardItem, UISharedTextSize>();
    // No build condition surrounds these, so they are registered in each build that runs this
    // function.
    registry.Add<Test, Test1, Test2, TestChance, TestMove, Castest, UserDataEditor, Line>();
}

}  // namespace q7
