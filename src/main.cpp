#include "app/shell/Application.h"
#include "app/shell/LaunchOptions.h"

#include <iostream>

int main(int argc, char** argv)
{
    using namespace Quillmont::Project::Game;
    const CommandLineResult parsed = ParseCommandLine(argc, argv);
    if (!parsed.options) {
        (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message;
        return parsed.exitCode;
    }
    return Application(*parsed.options).Run();
}
