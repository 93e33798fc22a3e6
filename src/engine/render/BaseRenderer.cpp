/*
 * Ties a drawable component's lifetime to the current renderer's registry and manages its material
 * slots. Enabling and disabling add and remove it, and the destructor covers an object that is
 * still registered. Loading fills the slots from asset references, which are kept so that saving
 * can tell authored materials from ones set by code.
 */
#include "engine/render/BaseRenderer.h"

#include "engine/asset/Archive.h"
#include "engine/render/Material.h"
#include "engine/render/RenderCollector.h"
#include "engine/render/Renderer.h"

namespace Quillmont::Engine {

BaseRenderer::~BaseRenderer()
{
    // The renderer may already be gone at shutdown, and a negative index means there is nothing to
    // remove.
    if (Renderer* renderer = Renderer::TryCurrent(); _registryIndex >= 0 && renderer != nullptr) {
        renderer->RemoveRenderer(*this);
    }
}

Material* BaseRenderer::SharedMaterial() const
{
    return _materials.empty() ? nullptr : _materials.front().Get();
}

void BaseRenderer::SetSharedMaterial(Material* material)
{
    if (_materials.empty()) {
        _materials.emplace_back(material);
    } else {
        _materials.front() = Ref<Material>(material);
    }
}

bool BaseRenderer::IsVisible() const
{
    const Renderer* renderer = Renderer::TryCurrent();
    // Frame 0 stands for never drawn, so a fresh renderer is not reported visible before the first
    // frame.
    return renderer != nullptr && _visibleFrame != 0 && _visibleFrame == renderer->RenderedFrames();
}

void BaseRenderer::OnEnable()
{
    if (Renderer* renderer = Renderer::TryCurrent()) {
        renderer->AddRenderer(*this);
    }
}

void BaseRenderer::OnDisable()
{
    if (Renderer* renderer = Renderer::TryCurrent()) {
        renderer->RemoveRenderer(*this);
    }
}

void BaseRenderer::Visit(Archive& archive)
{
    archive.Field("castShadows", _castShadows);
    archive.Field("receiveShadows", _receiveShadows);
    archive.Field("useProbes", _useProbes);
    archive.Field("motionVectors", _motionVectors);
    if (archive.IsReading()) {
        // Data without this field leaves the present slots as they are.
        if (archive.Has("materials")) {
            archive.Field("materials", _materialAssets);
            _materials.clear();
            for (const auto& asset : _materialAssets) {
                _materials.emplace_back(asset.Get());
            }
        }
        return;
    }
    std::vector<AssetRef<Material>> authored;
    for (std::size_t i = 0; i < _materials.size(); ++i) {
        // A slot still counts as authored only while it holds its asset's material. With assets A
        // and B and slot 1 replaced by C, A is written followed by an empty reference, which keeps
        // the slot positions.
        const bool same = i < _materialAssets.size() && _materialAssets[i].Get() == _materials[i].Get();
        authored.push_back(same ? _materialAssets[i] : AssetRef<Material>());
    }
    archive.Field("materials", authored);
}

const Material& BaseRenderer::MaterialOf(const RenderCollector& collector, std::size_t slot, const Material& fallback) const
{
    // Only slots past the end are settled here; a reference that no longer resolves is left to the
    // collector.
    if (slot >= _materials.size()) {
        return fallback;
    }
    return collector.Resolve(_materials[slot], fallback);
}

} // namespace Quillmont::Engine
