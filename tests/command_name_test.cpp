#include <gtest/gtest.h>

#include <string>

#include "command_name.h"

namespace {

// A hint names the tool as it was started where that works typed again at
// the same prompt, and kelvaro otherwise. What is kept stays until a name
// that can be kept comes, so the names that cannot come first.
TEST(CommandName, IsTheNameTheToolWasStartedByWhereTheShellTakesItBack) {
    const struct {
        const char* startedAs;
        const char* named;
    } cases[] = {
        {"kelvaro", "kelvaro"},                                         // found on the PATH
        {"/usr/local/games/bin/kelvaro", "kelvaro"},                    // wider than 20 columns
        {"./kelvaro\x1b[2J", "kelvaro"},                                // not all printable
        {"./it's/kelvaro", "kelvaro"},                                  // a quote inside
        {"./\xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0/kelvaro", "kelvaro"},  // not ASCII
        {"./kelvaro", "./kelvaro"},
        {"../game/kelvaro", "../game/kelvaro"},
        {"./my game/kelvaro", "'./my game/kelvaro'"},
        {"./a-20-column-name/k", "./a-20-column-name/k"},  // 20 columns, the most
        {"./a 18 column/name", "'./a 18 column/name'"},    // 20 with its quotes
    };
    for (const auto& c : cases) {
        rememberHowTheToolWasStarted(c.startedAs);
        EXPECT_EQ(std::string(toolAsStarted()), c.named) << c.startedAs;
    }
}

}  // namespace
