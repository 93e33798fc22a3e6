#pragma once

namespace Quillmont::Engine::Di {

/// Bound objects that implement this get `Initialize()` once, at the start of the frame after
/// their context was composed, before any `Start`.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// Bound objects that implement this get `Dispose()` when their context is torn down.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// Bound objects that implement this get `LateDispose()` after every `Dispose()`.
class ILateDisposable {
public:
    virtual ~ILateDisposable() = default;
    virtual void LateDispose() = 0;
};

} // namespace Quillmont::Engine::Di
