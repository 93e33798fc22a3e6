#pragma once

namespace Quillmont::Engine {

/// Something that finishes later (a scene or asset load); routines can wait for it.
class IAsyncOperation {
public:
    virtual ~IAsyncOperation() = default;
    [[nodiscard]] virtual bool IsDone() const = 0;
    /// 0..1; what "progress" means is the operation's own.
    [[nodiscard]] virtual float Progress() const = 0;
};

} // namespace Quillmont::Engine
