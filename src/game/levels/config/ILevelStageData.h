#pragma once

#include <string>

namespace Quillmont::PulpBlitz::Game {

/// What screens and analytics read of a level stage.
class ILevelStageData {
public:
    virtual ~ILevelStageData() = default;
    [[nodiscard]] virtual int GetId() const = 0;
    [[nodiscard]] virtual int GetIndex() const = 0;
    [[nodiscard]] virtual const std::string& GetName() const = 0;
};

} // namespace Quillmont::PulpBlitz::Game
