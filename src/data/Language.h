#pragma once

#include <string>

namespace q7 {

enum class LANGUAGE_ID { EN, FR, GR, IT, PT, RU, CN, JP, KO, VI };

struct LanguageInfo {
    LANGUAGE_ID languageID = LANGUAGE_ID::EN;
    std::string name;
    std::string fileName;  ///< The text table under "Data/".
};

}  // namespace q7
