#include "app/shell/Application.h"
#include "app/shell/LaunchOptions.h"
#include "app/shell/QuitSignal.h"

#include <iostream>

int main(int argc, char** argv)
{
    using namespace Quillmont::Project::Game;
    // First of all: a quit request that arrives while the game starts must end it cleanly,
    // with its summary, rather than kill it.
    QuitSignal::Install();
    const CommandLineResult parsed = ParseCommandLine(argc, argv);
    if (!parsed.options) {
        (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message;
        return parsed.exitCode;
    }
    Application application(*parsed.options);
    const int exitCode = application.Run();
    if (parsed.options->headless && application.HasSummary()) {
        std::cout << ToJson(application.Summary()) << std::endl;
    }
    return exitCode;
}
