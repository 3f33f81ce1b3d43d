/// The base of a character's weapon, sub-ship and core parts. Its m_ID is the part's catalogue id.
#pragma once

#include "core/entities/IngameObject.h"

namespace q7 {

class Character;
class PartSprite;
struct PartInfo;

class CharacterPart : public IngameObject {
public:
    void Describe(Fields& fields) override;

    virtual void init(int id, int level, int rank, float value1, float value2, Ref<Character> owner,
                      bool isFixedPosition);
    virtual void ChangePart(int id, int level, int rank, float value1, float value2);

    int Level() const { return m_Level; }
    Ref<Character> Owner() const { return m_Owner; }

    int m_Level = 0;
    int m_Rank = 0;
    float m_Value1 = 0;
    float m_Value2 = 0;
    Ref<Character> m_Owner;
    /// Which table the record comes from. A subclass sets it before calling init.
    PartType m_PartType = PartType::MAIN;
    /// Null until init, and for an id without a record.
    const PartInfo* m_PartInfo = nullptr;
    Ref<PartSprite> m_PartSprite;
};

}  // namespace q7
