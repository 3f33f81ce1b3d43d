/// The language chooser of the settings, and its rows.
#pragma once

#include <vector>

#include "data/Language.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace q7 {

class Button;
class MyDropdownItem;
class Text;
class Toggle;

/// The language chooser. While its list is open, a touch anywhere else folds it.
class MyDropDown : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnDisable() override { Hide(); }

    void Show();
    void Hide();
    void ValueChange(const LanguageInfo& language);

private:
    void ShowCurrent();

    Ref<Button> _Arrow;
    Ref<SceneObject> _DropdownList;
    Template _DropdownItem;
    Ref<Text> _selectedCurrent;
    std::vector<Ref<MyDropdownItem>> m_Rows;
    Ref<SceneObject> m_Blocker;
};

/// One language in the chooser's list.
class MyDropdownItem : public Component {
public:
    void Describe(Fields& fields) override;
    void SetValue(Ref<MyDropDown> owner, const LanguageInfo& language, bool isCurrent);
    void ValueChange();

private:
    Ref<Text> _Text;
    Ref<Toggle> _Toggle;
    Ref<MyDropDown> _MyDropDown;
    const LanguageInfo* m_Language = nullptr;
};

}  // namespace q7
