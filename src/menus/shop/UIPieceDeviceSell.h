/// The day's three offers of pieces, renewed a day after they were drawn. It stays first in the list that holds it.
#pragma once

#include <vector>

#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"

namespace q7 {

class Text;
class UIPieceElement;

class UIPieceDeviceSell : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnFirstFrame() override { Load(); }
    void OnFrame() override;
    void Load();

private:
    std::vector<Ref<UIPieceElement>> m_ListElement;
    Ref<Text> m_TxtCooldown;
    DateTime m_TimeSellBegin;
};

}  // namespace q7
