#pragma once

#include <string_view>

/// Where the game's level screens (content/UI/Screens/LevelCompleteScreen and
/// LevelFailedScreen) keep what a player presses, as paths from the screen's root object. The
/// screens find their buttons through their content references; these are for whoever presses
/// them as a player does: the autoplay bot and the tests.
namespace Quillmont::PulpBlitz::Game::LevelScreenButtons {

/// Level complete: on to the next level.
inline constexpr std::string_view CompleteContinue = "Screen/Panel/Buttons/ContinueButton";
/// Level failed: the panel offering a continuation, shown while one is on offer.
inline constexpr std::string_view FailedContinuePanel = "Screen/Panel/Card/ContinuePanel";
/// Level failed: take the continuation.
inline constexpr std::string_view FailedContinue = "Screen/Panel/Card/ContinuePanel/ContinueButton";
/// Level failed: turn the continuation down.
inline constexpr std::string_view FailedDecline = "Screen/Panel/Card/ContinuePanel/DeclineButton";
/// Level failed: the panel offering to play the level again.
inline constexpr std::string_view FailedRestartPanel = "Screen/Panel/Card/RestartPanel";
/// Level failed: play the level again.
inline constexpr std::string_view FailedRestart = "Screen/Panel/Card/RestartPanel/RestartButton";

} // namespace Quillmont::PulpBlitz::Game::LevelScreenButtons
