#pragma once

#include "engine/scene/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillmont::Engine {

/// One loaded scene: its root objects, owned. The world also keeps one persistent scene for
/// objects that survive replace-mode loads.
class Scene {
public:
    Scene(int buildIndex, std::string path, bool persistent)
        : _buildIndex(buildIndex)
        , _path(std::move(path))
        , _persistent(persistent)
    {
    }

    /// Build index, or -1 for the persistent scene and scenes made in code.
    [[nodiscard]] int BuildIndex() const { return _buildIndex; }
    [[nodiscard]] const std::string& Path() const { return _path; }
    [[nodiscard]] bool IsPersistent() const { return _persistent; }
    [[nodiscard]] std::size_t RootCount() const { return _roots.size(); }
    [[nodiscard]] SceneObject& GetRoot(std::size_t index) const { return *_roots[index]; }
    /// The first root with this name, or nullptr.
    [[nodiscard]] SceneObject* FindRoot(std::string_view name) const;

private:
    friend class World;
    friend class SceneObject;

    int _buildIndex;
    std::string _path;
    bool _persistent;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

} // namespace Quillmont::Engine
