#pragma once

#include <memory>
#include <string>

namespace Quillmont::Engine {

class Scene;

/// A scene being read from content, off the main thread.
class IPreparedScene {
public:
    virtual ~IPreparedScene() = default;
    /// Parsed and ready to build.
    [[nodiscard]] virtual bool IsReady() const = 0;
    /// 0..1 of the reading work.
    [[nodiscard]] virtual float Progress() const = 0;
    /// Creates the scene's objects as held roots of `scene` (no `Awake` yet). Returns an empty
    /// string on success, else a message naming the file and field at fault.
    virtual std::string Build(Scene& scene) = 0;
};

/// Where scenes come from: the build list of content scenes, by build index.
class ISceneSource {
public:
    virtual ~ISceneSource() = default;
    [[nodiscard]] virtual int SceneCount() const = 0;
    [[nodiscard]] virtual std::string ScenePath(int buildIndex) const = 0;
    /// Starts reading scene `buildIndex`; nullptr when there is no such scene. `immediate`
    /// reads it before returning (the first scene at start-up).
    virtual std::shared_ptr<IPreparedScene> Prepare(int buildIndex, bool immediate) = 0;
};

} // namespace Quillmont::Engine
