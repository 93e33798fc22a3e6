#pragma once

#include "app/shell/LaunchOptions.h"

#include <string>
#include <vector>

namespace Quillmont::Testing {

/// `ParseCommandLine` over `arguments`, with the program name put in front.
inline Project::Game::CommandLineResult ParseArguments(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "pulpblitz");
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    return Project::Game::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

} // namespace Quillmont::Testing
