/*
 * Runs ShortOrLong under accepted, refused, empty and missing values of Q7_LONG, then puts the
 * variable back as it was.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/Endurance.h"

namespace q7 {
namespace {

TEST(Endurance, OnlyAYesAsksForTheLongForm) {
    const char* set = std::getenv("Q7_LONG");
    // Keeps a copy of the text, because setenv and unsetenv below may invalidate the pointer that
    // getenv returned. An empty optional means that the variable was not set at all.
    const std::optional<std::string> before = set ? std::optional<std::string>(set) : std::nullopt;
    for (const auto& [value, isLong] : {std::pair{"1", true},
                                        {"yes", true},
                                        {"TRUE", true},
                                        {"on", true},
                                        {"0", false},
                                        {"no", false},
                                        {"false", false},
                                        {"off", false},
                                        {"", false}}) {
        setenv("Q7_LONG", value, 1);
        EXPECT_EQ(ShortOrLong(1, 2), isLong ? 2 : 1) << "Q7_LONG=" << value;
    }
    unsetenv("Q7_LONG");
    EXPECT_EQ(ShortOrLong(1, 2), 1);
    if (before) setenv("Q7_LONG", before->c_str(), 1);
}

}  // namespace
}  // namespace q7
