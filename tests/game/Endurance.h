/// How much the endurance tests do. CI runs the short form; Q7_LONG=1 in the environment asks for the long one.
#pragma once

#include <cstdlib>

namespace q7 {

inline int ShortOrLong(int shortForm, int longForm) {
    return std::getenv("Q7_LONG") ? longForm : shortForm;
}

}  // namespace q7
