#pragma once

#include "engine/asset/ContentError.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quillmont::Engine {

/// What a component's `Validate` reports into: problems at JSON pointers below the place the
/// component was written (its file and pointer). Made by the template instancer once every
/// field of a copy is read. Main thread.
class ComponentValidation {
public:
    ComponentValidation(std::string file, std::string pointer, std::vector<ContentError>& errors)
        : _file(std::move(file))
        , _pointer(std::move(pointer))
        , _errors(errors)
    {
    }

    /// Reports `reason` at `field`, a JSON pointer relative to the component ("/muscles/2/bone";
    /// empty for the component itself), unless reading already reported a problem there (a
    /// reference that named nothing is not reported again as missing).
    void Error(std::string_view field, std::string reason)
    {
        ContentError error{_file, _pointer + std::string(field), std::move(reason)};
        for (const ContentError& known : _errors) {
            if (known.file == error.file && known.pointer == error.pointer) {
                return;
            }
        }
        _errors.push_back(std::move(error));
    }

private:
    std::string _file;
    std::string _pointer;
    std::vector<ContentError>& _errors;
};

} // namespace Quillmont::Engine
