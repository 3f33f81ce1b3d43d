#pragma once

#include <vector>

#include "core/entities/CharacterPart.h"

namespace q7 {

/// The ship's sub-ship slot. It builds the two wingmen, and builds them anew whenever the sub-ship changes.
class SubPart : public CharacterPart {
public:
    void init(int id, int level, int rank, float value1, float value2, Ref<Character> owner,
              bool isFixedPosition) override;
    void ChangePart(int id, int level, int rank, float value1, float value2) override;

    /// The left one first.
    const std::vector<Ref<Character>>& GetSubFighter() const { return m_SubFighters; }

private:
    void BuildSubFighters();
    Ref<Character> BuildSubFighter(int index);

    /// The first pair starts in its slots; later ones fly out from under the ship.
    bool IsStart = true;
    std::vector<Ref<Character>> m_SubFighters;
};

}  // namespace q7
