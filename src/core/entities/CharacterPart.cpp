/*
 * Binds a part to its owner and loads its numbers and catalogue record. Both init and a later swap
 * go through ChangePart, so they fill the same fields.
 */
#include "core/entities/CharacterPart.h"

#include "core/entities/PartSprite.h"
#include "data/catalogue/GameData.h"
#include "engine/scene/Fields.h"

namespace q7 {

void CharacterPart::Describe(Fields& fields) {
    IngameObject::Describe(fields);
    fields("m_PartSprite", m_PartSprite);
}

void CharacterPart::init(int id, int level, int rank, float value1, float value2, Ref<Character> owner,
                         bool /*isFixedPosition*/) {
    m_Owner = owner;
    // The qualified name turns off virtual dispatch, so a subclass's ChangePart override does not
    // run from here.
    CharacterPart::ChangePart(id, level, rank, value1, value2);
}

void CharacterPart::ChangePart(int id, int level, int rank, float value1, float value2) {
    m_ID = id;
    m_Level = level;
    m_Rank = rank;
    m_Value1 = value1;
    m_Value2 = value2;
    m_PartInfo = Catalogue().GetPartInfo(id, m_PartType);
}

}  // namespace q7
