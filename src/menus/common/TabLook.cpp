/*
 * Derives the label's colour from the tab's sprite on every late frame, so whoever changes the
 * sprite need not touch the label.
 */
#include "menus/common/TabLook.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace q7 {

namespace {

constexpr Color kChosenInk = Color::Hex(0x4a2300);
constexpr Color kPlainInk = Color::Hex(0x9db8e8);

}  // namespace

void TabLook::Describe(Fields& fields) {
    fields("m_Label", m_Label);
    fields("m_FollowsButton", m_FollowsButton);
}

void TabLook::OnCreate() {
    m_Image = GetComponent<Image>();
    m_Button = GetComponent<Button>();
    m_Plain = Sprite::Get("ui_tab");
    m_Chosen = Sprite::Get("ui_tab_on");
}

void TabLook::OnLateFrame() {
    // Runs before the label is coloured so that both agree in the same frame. Without
    // m_FollowsButton the button is never read.
    if (m_FollowsButton) m_Image->sprite = m_Button->interactable ? m_Plain : m_Chosen;
    m_Label->color = m_Image->sprite == m_Chosen ? kChosenInk : kPlainInk;
}

}  // namespace q7
