#pragma once

#include <array>

#include "core/ui/UICanvas.h"
#include "data/ActorKinds.h"

namespace q7 {

class Button;
class Image;

/// Lets the player pick among the unlocked main ships, sub-ships and core powers. A pick counts at once.
class PopupReSelect : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnClose() override;

    void Setup();
    void OnSelectShip(int id) { Select(PartType::MAIN, id); }
    void OnSelectSubShip(int id) { Select(PartType::SUB, id); }
    void OnSelectCorePower(int id) { Select(PartType::COREPOWER, id); }

private:
    struct Row {
        void PutCursorOn(int id) const;

        /// Its children are the entries in id order; the second child of each is the lock.
        Ref<SceneObject> content;
        Ref<Image> cursor;
    };

    void Select(PartType type, int id);

    /// By PartType.
    std::array<Row, 3> m_Rows;
    Ref<Button> _btOK;
};

}  // namespace q7
