/*
 * A click puts up a blocker that covers the view and one row for each option; choosing a row or
 * touching the blocker folds the list again. What was made for the open state is kept in
 * m_Unfolded, which Fold destroys and which also tells OnClick whether the list is already open.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace q7 {

void Dropdown::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("caption", m_Caption);
    fields("list", m_List);
    fields("content", m_Content);
    fields("row", m_Row);
    fields("options", m_Options);
}

void Dropdown::OnCreate() {
    Fold();
    SetValue(m_Value, false);
}

void Dropdown::OnClick() {
    if (!m_Unfolded.empty()) return;
    const Ref<SceneObject> blocker = m_Unfolded.emplace_back(SceneObject::Create("Blocker"));
    blocker->SetParent(Self(), false);
    // Covers the view from wherever in it the drop-down is.
    blocker->Rect().SetSize(kCanvasSize * 4.0f);
    blocker->SetSortingOrder(Self().SortingOrder() + 1);
    blocker->AddComponent<Image>();
    blocker->AddComponent<Button>()->clicked.Add({this, &Dropdown::Fold});

    // The blocker sorts one above the drop-down and the list one above the blocker, so the rows
    // stay within reach.
    m_List->SetSortingOrder(Self().SortingOrder() + 2);
    m_List->SetActive(true);
    for (int i = 0; const std::string& option : m_Options) {
        const Ref<SceneObject> row = m_Unfolded.emplace_back(m_Row.Instantiate(m_Content));
        row->SetName(option);
        row->GetComponentInChildren<Text>()->SetText(option);
        if (const Ref<SceneObject> mark = row->Find("Mark")) mark->SetActive(i == m_Value);
        const auto choose = [this, index = i++] {
            // Folds first, so that listeners of `changed` find the list closed.
            Fold();
            SetValue(index);
        };
        row->GetComponentInChildren<Button>()->clicked.Add({this, choose});
    }
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    Fold();
    m_Options = std::move(options);
    SetValue(m_Value, false);
}

void Dropdown::SetValue(int index, bool notify) {
    // With three options 5 becomes 2. With none the upper limit is -1, and the outer max makes it
    // 0.
    index = std::max(0, std::min(index, static_cast<int>(m_Options.size()) - 1));
    if (m_Caption) m_Caption->SetText(m_Options.empty() ? "" : m_Options[static_cast<size_t>(index)]);
    if (std::exchange(m_Value, index) != index && notify) changed(index);
}

void Dropdown::Fold() {
    for (const Ref<SceneObject>& object : std::exchange(m_Unfolded, {})) Destroy(object);
    if (m_List) m_List->SetActive(false);
}

}  // namespace q7
