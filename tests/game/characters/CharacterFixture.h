#pragma once

#include "GameContentFixture.h"

#include "game/characters/base/BaseCharacterController.h"

namespace Quillmont::PulpBlitz::Game::Testing {

/// A character of no particular kind, so the common controller can be built as content.
class TestCharacter final : public BaseCharacterController {};

/// The game's content fixture with the test character registered, on an empty content folder.
class CharacterFixture : public GameContentFixture {
protected:
    CharacterFixture()
        : GameContentFixture("pb_character_tests")
    {
        components.Register<TestCharacter>();
    }
};

} // namespace Quillmont::PulpBlitz::Game::Testing
