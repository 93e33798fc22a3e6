#pragma once

#include "engine/mesh/Mesh.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Quillmont::Engine {

/// Keeps the meshes of a cut piece that nobody else took, and frees them with the piece.
class SliceMeshOwner final : public Component {
public:
    void Keep(std::unique_ptr<Mesh> mesh)
    {
        if (mesh != nullptr) {
            _meshes.push_back(std::move(mesh));
        }
    }
    [[nodiscard]] std::size_t Count() const { return _meshes.size(); }

private:
    std::vector<std::unique_ptr<Mesh>> _meshes;
};

} // namespace Quillmont::Engine
