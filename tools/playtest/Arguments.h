/// The words of one script line, taken from the left.
#pragma once

#include <sstream>

#include "playtest/Playtest.h"

namespace q7 {

class Playtest::Arguments {
public:
    explicit Arguments(const std::string& line) {
        // Everything from a # on is a comment. Without one, find returns npos and the whole line
        // is kept.
        std::istringstream words(line.substr(0, line.find('#')));
        for (std::string word; words >> word;) m_Words.push_back(word);
    }

    size_t Left() const { return m_Words.size() - m_Next; }

    // The reference stays good as long as this object, since the words do not change after
    // construction.
    const std::string& Word() {
        if (Left() == 0) throw std::runtime_error("an argument is missing");
        return m_Words[m_Next++];
    }

    float Number() {
        const std::string& word = Word();
        if (const auto number = ParseFloat(word)) return *number;
        throw std::runtime_error(word + " is not a number");
    }

    // The fraction is dropped: 2.9 gives 2.
    int Whole() { return static_cast<int>(Number()); }

    /// Scripts count pixels from the top left, the engine from the bottom left.
    Vec2 Point() {
        // On a canvas 100 high, a y of 30 becomes 70.
        const float x = Number();
        return {x, kCanvasSize.y - Number()};
    }

    template <class E>
    E Choice(const std::string& prefix = {}) {
        // The prefix lets scripts use the short form of a name. Only values below kNamedEnumValues
        // are tried.
        const std::string name = prefix + Word();
        for (int value = 0; value < kNamedEnumValues; ++value) {
            if (EnumName(static_cast<E>(value)) == name) return static_cast<E>(value);
        }
        throw std::runtime_error("unknown name " + name);
    }

private:
    std::vector<std::string> m_Words;
    size_t m_Next = 0;
};

}  // namespace q7
