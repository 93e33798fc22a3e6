/*
 * Runs a table of addresses through the check and through Open, with a launcher that records the
 * command instead of starting a browser. Both calls must agree on every row, and a refused address
 * must never reach the launcher.
 */
#include "engine/platform/UrlOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillmont::Engine::Testing {
namespace {

TEST(UrlOpenerTest, OnlyAPlainHttpsAddressWithAHostIsOpenedAndItGoesToTheBrowserAsOneArgument)
{
    std::vector<std::vector<std::string>> launched;
    UrlOpener::SetLauncher([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        // Reports a successful start, so the result of Open depends on the address alone.
        return true;
    });
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://www.instagram.com/quillmontgames/", true},
        {"HTTPS://example.com", true},
        {"http://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///local/path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--new-window", false},
        {"--help https://example.com", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        launched.clear();
        EXPECT_EQ(UrlOpener::IsSafeWebAddress(c.url), c.opened);
        EXPECT_EQ(UrlOpener::Open(c.url), c.opened);
        if (c.opened) {
            // Exactly two arguments, with the address passed on as written: the upper-case scheme
            // is accepted but not rewritten.
            EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", c.url}}));
        } else {
            EXPECT_TRUE(launched.empty());
        }
    }
    UrlOpener::SetLauncher([](const std::vector<std::string>&) { return false; });
    EXPECT_FALSE(UrlOpener::Open("https://example.com")) << "a browser that does not start is no visit";
    // The launcher is shared static state, so the failing one must not stay in place for later
    // tests.
    UrlOpener::SetLauncher({});
}

} // namespace
} // namespace Quillmont::Engine::Testing
