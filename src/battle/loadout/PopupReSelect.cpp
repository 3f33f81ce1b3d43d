/*
 * Shows three rows of parts, each with a cursor on the part in use. A tap runs through Select,
 * which ignores locked parts, moves the cursor and hands Apply to the button squeeze as its
 * action; Apply then stores the choice. Closing fires "Resetup", so that listeners can read the
 * new choice from the profile.
 */
#include "battle/loadout/PopupReSelect.h"

#include "battle/popups/PopupTools.h"
#include "engine/animation/Tween.h"

namespace q7 {

namespace {

constexpr float kRowGrowSeconds = 0.3f;
constexpr float kRowStagger = 0.1f;
constexpr float kPressSeconds = 0.1f;
/// The id of the first entry whose lock the popup looks after.
constexpr int kFirstLockable = 3;

void Press(ObjectArg widget, Callback action) {
    SoundManager::Instance()->PlayButtonClick();
    Squeeze(widget, kPressSeconds, std::move(action));
}

void Apply(PartType type, int id) {
    ProfileManager& profiles = *ProfileManager::Instance();
    if (type == PartType::MAIN) profiles.SelectMainPart(id);
    if (type == PartType::SUB) profiles.SelectSubPart(id);
    if (type == PartType::COREPOWER) profiles.SelectShieldPart(id);
    // When the profile allows it, the pick is also stored as the default part of its type.
    if (Profile().IsGoodToUseDefaultShip()) Profile().SetDefaultPart(id, type);
}

}  // namespace

void PopupReSelect::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("_ContentShip", m_Rows[0].content);
    fields("_ContentMiniShip", m_Rows[1].content);
    fields("_ContentSpShip", m_Rows[2].content);
    fields("_CusorShip", m_Rows[0].cursor);
    fields("_CusorMiniShip", m_Rows[1].cursor);
    fields("_CusorCorePower", m_Rows[2].cursor);
    fields("_btOK", _btOK);
    fields.Method("Setup", this, &PopupReSelect::Setup);
    fields.Method("OnSelectShip", this, &PopupReSelect::OnSelectShip);
    fields.Method("OnSelectSubShip", this, &PopupReSelect::OnSelectSubShip);
    fields.Method("OnSelectCorePower", this, &PopupReSelect::OnSelectCorePower);
}

void PopupReSelect::OnEnable() {
    for (const PartType type : {PartType::MAIN, PartType::SUB, PartType::COREPOWER}) {
        const Row& row = m_Rows[static_cast<size_t>(type)];
        // The first two entries keep the template's look: those parts come unlocked.
        for (int id = kFirstLockable; id <= row.content->ChildCount(); ++id) {
            // Ids start at 1 and children at 0, hence id - 1. Locks are only ever hidden here, so
            // the template must have them showing.
            if (Profile().IsUnlockPart(id, type)) row.content->Child(id - 1)->Child(1)->SetActive(false);
        }
        row.PutCursorOn(Profile().GetUsingPartID(type));
    }
}

void PopupReSelect::OnFirstFrame() {
    _btOK->clicked.Add({this, [this] { Press(_btOK, {this, &PopupReSelect::OnClose}); }});
}

void PopupReSelect::Setup() {
    float delay = 0;
    for (const Row& row : m_Rows) {
        const Ref<SceneObject> frame = row.content->Parent();
        // Zero scale keeps a row out of sight while it waits for its turn. The delays are 0, 0.1
        // and 0.2 seconds, so the last row is full size after 0.5 seconds.
        frame->SetLocalScale(kZero);
        Tween::Scale(frame, kOne, kRowGrowSeconds).WithEase(Ease::Linear).WithDelay(delay);
        delay += kRowStagger;
    }
    Profile().m_UsingThisReplaceTime = 1;
}

void PopupReSelect::OnClose() {
    UICanvas::OnClose();
    EventManager::TriggerEvent("Resetup");
}

void PopupReSelect::Select(PartType type, int id) {
    // Leaves before the sound and the cursor move, so tapping a locked entry has no effect at all.
    if (!Profile().IsUnlockPart(id, type)) return;
    const Row& row = m_Rows[static_cast<size_t>(type)];
    row.PutCursorOn(id);
    // The action may run after this call has returned, so type and id are captured by value.
    Press(row.content->Child(id - 1), {this, [type, id] { Apply(type, id); }});
}

void PopupReSelect::Row::PutCursorOn(int id) const {
    const Ref<SceneObject> entry = content->Child(id - 1);
    // Without an entry for the id, the cursor stays where it was.
    if (!entry) {
        Log::Warning("{} has no entry for part {}", content->FullName(), id);
        return;
    }
    // The parent comes first, because the position and scale set next are relative to it; they
    // centre the cursor on the entry's origin at normal size.
    cursor->Self().SetParent(entry, false);
    cursor->Self().SetLocalPosition(kZero);
    cursor->Self().SetLocalScale(kOne);
    cursor->SetNativeSize();
}

}  // namespace q7
