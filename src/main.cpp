/*
 * Turns the command line into options, runs the application on them and returns its exit code.
 */
#include "app/shell/Application.h"
#include "app/shell/LaunchOptions.h"

int main(int argc, char** argv)
{
    using namespace Quillmont::Project::Game;
    CommandLineResult parsed = ParseCommandLine(argc, argv);
    // Without options there is nothing to run, so the parser's own exit code ends the process.
    if (!parsed.options) {
        return parsed.exitCode;
    }
    return Application(*parsed.options).Run();
}
