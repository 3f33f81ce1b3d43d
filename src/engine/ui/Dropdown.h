/// A button that unfolds a list of options.
#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Pointer.h"

namespace q7 {

class Text;

/// Fields: caption, list (hidden while folded), content (the rows' parent), row (a template with a Button, a Text and
/// perhaps a child "Mark" for the chosen one), options. The open list lies over a blocker that folds it.
class Dropdown : public Selectable {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override { Fold(); }
    void OnClick() override;

    void SetOptions(std::vector<std::string> options);
    int Value() const { return m_Value; }
    void SetValue(int index, bool notify = true);
    void Fold();

    Event<int> changed;

private:
    Ref<Text> m_Caption;
    Ref<SceneObject> m_List;
    Ref<SceneObject> m_Content;
    Template m_Row;
    std::vector<std::string> m_Options;
    int m_Value = 0;
    /// The blocker and the rows, while unfolded.
    std::vector<Ref<SceneObject>> m_Unfolded;
};

}  // namespace q7
