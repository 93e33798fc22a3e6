/*
 * Turns the draw requests of renderers into DrawItems and vertices, appended to two vectors passed
 * in by the caller. Each Add method starts from NewItem, which fills the fields that sorting
 * needs, and then adds its own geometry. Materials, meshes, images and bones are stored as
 * pointers, so they must outlive the drawing of the items.
 */
#include "engine/render/RenderCollector.h"

#include "engine/render/BuiltinAssets.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderProperty.h"
#include "engine/render/Texture.h"

namespace Quillmont::Engine {

RenderCollector::RenderCollector(const CameraState& camera, const BuiltinAssets& builtins, std::vector<DrawItem>& items,
    std::vector<DynamicVertex>& vertices)
    : _camera(camera)
    , _builtins(builtins)
    , _items(items)
    , _vertices(vertices)
    , _firstItem(items.size())
{
}

const Material& RenderCollector::Resolve(const Ref<Material>& ref, const Material& fallback) const
{
    if (ref.Id().IsNull()) {
        return fallback;
    }
    const Material* material = ref.Get();
    return material != nullptr ? *material : _builtins.Missing();
}

// The returned reference holds only until the next item is added, since growing the vector can
// move its elements.
DrawItem& RenderCollector::NewItem(const Material& material, const Vec3& centre)
{
    DrawItem& item = _items.emplace_back();
    item.material = &material;
    item.queue = material.Queue();
    item.depth = DepthOf(centre);
    // Counted after the append, so the first item in an empty list gets 1; the number breaks ties
    // in sorting.
    item.sequence = static_cast<std::uint32_t>(_items.size());
    const Texture* texture = material.GetTexture(ShaderProperty::MainTex());
    item.picture = texture != nullptr ? &texture->Image() : nullptr;
    return item;
}

void RenderCollector::AddMesh(const Mesh& mesh, int subMesh, const Material& material, const Mat4& model,
    const UiImage* image)
{
    DrawItem& item = NewItem(material, Vec3(model[3]));
    item.mesh = &mesh;
    item.subMesh = subMesh;
    item.model = model;
    if (image != nullptr) {
        item.image = image;
        item.picture = image;
    }
}

void RenderCollector::AddSkinnedMesh(const Mesh& mesh, int subMesh, const Material& material,
    std::span<const Mat4> palette, const Vec3& centre)
{
    DrawItem& item = NewItem(material, centre);
    item.mesh = &mesh;
    item.subMesh = subMesh;
    item.bones = palette.data();
    item.boneCount = static_cast<int>(palette.size());
}

std::span<DynamicVertex> RenderCollector::AddDynamic(std::size_t vertexCount, const Material& material,
    const UiImage* image, const Vec3& centre)
{
    DrawItem& item = NewItem(material, centre);
    item.image = image;
    if (image != nullptr) {
        item.picture = image;
    }
    // Taken before the resize: with 6 vertices already stored, a request for 12 starts at 6 and
    // the buffer grows to 18. The resize may move the buffer, which invalidates spans returned
    // earlier.
    item.firstVertex = static_cast<std::uint32_t>(_vertices.size());
    item.vertexCount = static_cast<std::uint32_t>(vertexCount);
    _vertices.resize(_vertices.size() + vertexCount);
    return {_vertices.data() + item.firstVertex, vertexCount};
}

} // namespace Quillmont::Engine
