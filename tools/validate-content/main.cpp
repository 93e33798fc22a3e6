// Checks the game's content before it ships: loads every JSON asset under the content folder,
// instances every template, level and scene headless (no window, no GL) and prints every
// problem at once, one per line, as "file: /json/pointer: reason". The rules are the game's
// own (`ContentValidator`), the ones it checks before play.
//
//     validate-content [--content-dir DIR]
//
// Exit code 0 with a one-line summary when the content is clean, 1 when anything is wrong,
// 2 for a bad command line.

#include "app/content/ContentValidator.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    std::string contentDir = PB_CONTENT_DIR;
    CLI::App app{"Validates every asset of the Pulp Blitz content folder", "validate-content"};
    app.add_option("--content-dir", contentDir, "Asset root (default: the game's content folder)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    }

    const auto report = Quillmont::Project::Game::ContentValidator(contentDir).ValidateFolder();
    for (const std::string& line : report.errors) {
        std::printf("%s\n", line.c_str());
    }
    if (!report.errors.empty()) {
        std::fprintf(stderr, "validate-content: %zu error%s in %s\n", report.errors.size(), report.errors.size() == 1 ? "" : "s",
            contentDir.c_str());
        return 1;
    }
    std::printf("validate-content: %zu files in %s, no errors\n", report.fileCount, contentDir.c_str());
    return 0;
}
