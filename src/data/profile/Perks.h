#pragma once

namespace q7 {

struct CardInfo;
struct SkillInfo;

/// An owned skill. One that the catalogue does not know is kept, and is worth 0.
struct Skill {
    void InitSkillInfo();
    void UpdateValue();
    void LevelUp();
    float GetValue() const { return currentValue; }

    int id = 0;
    int level = 0;
    const SkillInfo* skillInfo = nullptr;
    float currentValue = 0;
};

/// One owned level of a card; the values of a card's levels add up.
struct Card {
    void InitCardInfo();
    void UpdateValue();
    float GetValue() const { return currentValue; }

    int id = 0;
    int level = 0;
    const CardInfo* cardInfo = nullptr;
    float currentValue = 0;
};

}  // namespace q7
