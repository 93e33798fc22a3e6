#pragma once

#include <string_view>

namespace Quillmont::PulpBlitz::Game {

/// The messages the game shows on its message pop-up, written exactly as players read them.
struct MessageTexts {
    static constexpr std::string_view SomethingWentWrong = "Something went wrong";
    static constexpr std::string_view VideoIsNotAvailableNow = "Video is not available now";
};

} // namespace Quillmont::PulpBlitz::Game
