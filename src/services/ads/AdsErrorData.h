#pragma once

#include "services/ads/IAdsErrorData.h"

#include <string>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

/// An error code with the description its maker gives it.
class AdsErrorData : public IAdsErrorData {
public:
    AdsErrorData(int code, std::string description)
        : _code(code)
        , _description(std::move(description))
    {
    }
    [[nodiscard]] int GetCode() const override { return _code; }
    [[nodiscard]] const std::string& GetDescription() const override { return _description; }

private:
    int _code;
    std::string _description;
};

} // namespace Quillmont::PulpBlitz::Game
