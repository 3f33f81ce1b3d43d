/// Small things that the shop and the offers have in common.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace q7 {

class Button;
class ItemPackage;
class Text;

struct PressStyle {
    /// Of the squeeze, and again of the release.
    float seconds = 0.05f;
    bool clicks = true;
};

/// Like GUIManager::AddClickEvent, but the action waits until the button has sprung back.
void AddPressEvent(Ref<Button> button, Callback action, PressStyle style = {});

/// The text on a child.
Text& ChildLabel(ObjectArg parent, int index);
void DestroyChildren(ObjectArg parent);

/// "+500", or what stands for an item that is not counted.
std::string AmountLabel(const ItemPackage& item);
/// "-30%".
std::string SaleLabel(int percent);
/// "+100 VIP POINTS".
std::string VipLabel(int points);

}  // namespace q7
