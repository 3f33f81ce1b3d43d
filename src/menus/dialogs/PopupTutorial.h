/// The instructor's speech box. One tap completes the text and another closes it, which raises "IsCloseTut".
#pragma once

#include <string>

#include "core/ui/UICanvas.h"

namespace q7 {

class Button;
class Text;

class PopupTutorial : public UICanvas {
public:
    enum class Place { High = 1, Middle, Low };

    /// Opens the box over whatever is showing.
    static void Say(int textID, Place place);

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnClose() override;
    void SetPos(Place place);
    void Show(std::string_view text);

private:
    Routine ShowText();

    Ref<Button> _btBlocker;
    Ref<Text> _txtView;
    Ref<SceneObject> _rectTransform;
    std::u32string _Infomation;
    size_t _IndexString = 0;
    bool _enableClose = false;
};

}  // namespace q7
