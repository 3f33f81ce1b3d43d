/*
 * Fetches a text from the catalogue and fills its numbered placeholders with integers.
 */
#include "data/GameText.h"

#include "data/catalogue/GameData.h"

namespace q7 {

std::string GameText(int id) {
    return Catalogue().GetGameTextByID(id);
}

std::string FormatGameText(int id, std::initializer_list<int> numbers) {
    std::string text = GameText(id);
    int index = 0;
    for (const int number : numbers) {
        const std::string placeholder = "{" + std::to_string(index++) + "}";
        // The search resumes at the replaced spot, and digits hold no brace, so the loop ends.
        for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
            text.replace(at, placeholder.size(), std::to_string(number));
        }
    }
    return text;
}

}  // namespace q7
