/*
 * Builds one row for each language in the catalogue and marks the current one. Choosing a row
 * loads that language's texts, refreshes all rows and folds the list. An open list is accompanied
 * by a blocker, whose presence also serves as the sign that the list is open.
 */
#include "menus/dialogs/MyDropDown.h"

#include "core/flow/GameManager.h"
#include "data/catalogue/GameData.h"
#include "menus/common/MenuTools.h"

namespace q7 {

void MyDropDown::Describe(Fields& fields) {
    fields("_Arrow", _Arrow);
    fields("_DropdownList", _DropdownList);
    fields("_DropdownItem", _DropdownItem);
    fields("_selectedCurrent", _selectedCurrent);
}

void MyDropDown::OnFirstFrame() {
    for (const LanguageInfo& language : Catalogue().GetLanguageInfos()) {
        m_Rows.push_back(_DropdownItem.Instantiate<MyDropdownItem>(_DropdownList));
        m_Rows.back()->Self().SetName(language.name);
    }
    ShowCurrent();
    _Arrow->clicked.Add({this, &MyDropDown::Show});
}

void MyDropDown::Show() {
    if (m_Blocker) return;
    _DropdownList->SetActive(true);
    m_Blocker = SceneObject::Create("Blocker");
    m_Blocker->SetParent(Gui().GetMainCanvas(), false);
    m_Blocker->Rect().SetAnchors(Vec2(0), Vec2(1));
    m_Blocker->Rect().SetOffsets(Vec2(0), Vec2(0));
    // One below the list, so with the list at 10 the blocker is at 9: rows still get their
    // touches, and the rest of the canvas folds the list.
    m_Blocker->SetSortingOrder(_DropdownList->SortingOrder() - 1);
    m_Blocker->AddComponent<Image>();
    m_Blocker->AddComponent<Button>()->clicked.Add({this, &MyDropDown::Hide});
}

// Also runs when the chooser is disabled. The blocker hangs on the main canvas, not under the
// chooser, so it has to be removed explicitly.
void MyDropDown::Hide() {
    _DropdownList->SetActive(false);
    Destroy(std::exchange(m_Blocker, nullptr));
}

void MyDropDown::ValueChange(const LanguageInfo& language) {
    Catalogue().LoadGameText(language.languageID);
    ShowCurrent();
}

void MyDropDown::ShowCurrent() {
    const std::vector<LanguageInfo>& languages = Catalogue().GetLanguageInfos();
    const auto current = static_cast<LANGUAGE_ID>(GameManager::Instance()->GetCurrentLanguage());
    // Rows were made in the catalogue's order, so one index serves both lists; reordering either
    // would mislabel the rows.
    for (size_t i = 0; i < m_Rows.size(); ++i) {
        const bool isCurrent = languages[i].languageID == current;
        m_Rows[i]->SetValue(this, languages[i], isCurrent);
        if (isCurrent) _selectedCurrent->SetText(languages[i].name);
    }
}

void MyDropdownItem::Describe(Fields& fields) {
    fields("_Text", _Text);
    fields("_Toggle", _Toggle);
    fields.Method("ValueChange", this, &MyDropdownItem::ValueChange);
}

void MyDropdownItem::SetValue(Ref<MyDropDown> owner, const LanguageInfo& language, bool isCurrent) {
    _MyDropDown = owner;
    // Keeps the address, not a copy, so the language must outlive the row.
    m_Language = &language;
    _Text->SetText(language.name);
    _Toggle->SetOn(isCurrent, false);
}

void MyDropdownItem::ValueChange() {
    // A row that has not been given its language yet ignores the toggle.
    if (!m_Language) return;
    _MyDropDown->ValueChange(*m_Language);
    _MyDropDown->Hide();
}

}  // namespace q7
