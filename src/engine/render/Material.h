#pragma once

#include "engine/asset/Asset.h"
#include "engine/asset/ContentError.h"
#include "engine/asset/Json.h"
#include "engine/math/Math.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/render/PropertyId.h"
#include "engine/render/Shader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillmont::Engine {

class RecipeReader;
class Texture;

/// A shader plus the values of its named properties (floats, colours, textures) for one
/// look. Renderers share materials through `Ref<Material>`; an effect that changes a look for
/// one body (a freeze or dissolve ramp) takes a `Copy`, owns it, and frees it when done.
/// Unset properties read the shader's default. Content files are the asset kind "Material"
/// (see `FromJson`). Main thread only.
class Material : public Asset {
public:
    /// A lit material.
    Material();
    explicit Material(const Shader& shader, std::string name = {});
    [[nodiscard]] static std::unique_ptr<Material> Create(EBuiltinShader shader, std::string name = {});

    /// An independent material with the same shader and values, owned by the caller. Named
    /// `name`, or "<this name> (Instance)".
    [[nodiscard]] std::unique_ptr<Material> Copy(std::string name = {}) const;
    /// A copy of this ramp material (frozen, burnt) that starts from `surface`'s look: the
    /// copy takes `surface`'s colour, texture, shine and glow ("_Color", "_MainTex",
    /// "_Specular", "_EmissionColor"), keeping this material's shader and what it ramps to
    /// ("_RampColor", "_RampSpecular", "_EdgeColor", ...). So at "_DissolveValue" 0 it draws as
    /// `surface` does, and at 1 as this material's ramp look. Named like `Copy`.
    [[nodiscard]] std::unique_ptr<Material> RampOver(const Material& surface, std::string name = {}) const;

    [[nodiscard]] const Shader& GetShader() const { return *_shader; }
    void SetShader(const Shader& shader);

    void SetFloat(PropertyId id, float value);
    [[nodiscard]] float GetFloat(PropertyId id) const;
    void SetColor(PropertyId id, const Color& color);
    [[nodiscard]] Color GetColor(PropertyId id) const;
    /// `texture` is not owned; a texture freed later reads as unset.
    void SetTexture(PropertyId id, Texture* texture);
    [[nodiscard]] Texture* GetTexture(PropertyId id) const;
    [[nodiscard]] bool HasFloat(PropertyId id) const;
    [[nodiscard]] bool HasColor(PropertyId id) const;

    /// "_Color", the base colour.
    [[nodiscard]] Color MainColor() const;
    void SetMainColor(const Color& color);

    /// Draw-order bucket: the shader's unless overridden (see `RenderQueue`).
    [[nodiscard]] int Queue() const { return _queue >= 0 ? _queue : _shader->Queue(); }
    /// Overrides the bucket; -1 goes back to the shader's.
    void SetQueue(int queue) { _queue = queue; }

    /// Grows on every change.
    [[nodiscard]] std::uint64_t Version() const { return _version; }

    /// A material read from JSON, plus the texture paths the asset layer still has to resolve.
    struct LoadResult {
        std::unique_ptr<Material> material;
        std::vector<std::pair<PropertyId, std::string>> texturePaths;
        std::vector<ContentError> errors;
    };
    /// Reads {"shader": "Lit", "queue": 2000, "properties": {"_Color": [1, 0, 0, 1],
    /// "_DissolveValue": 0, "_MainTex": "Textures/Splat"}}: numbers are floats, arrays and
    /// "#rrggbb" strings colours, other strings texture paths. Errors name `sourceName` and the
    /// JSON pointer; with errors, `material` is null.
    [[nodiscard]] static LoadResult FromJson(const Json& json, std::string_view sourceName);

    /// Reads the material from its file; texture paths load "Texture" assets through the
    /// archive's store (kept loaded while this material lives). Problems are reported and the
    /// rest of the material still reads.
    void Read(Archive& archive) override;

private:
    /// Fills `material` from `json`; texture paths go to `texturePaths`.
    static void ReadJson(Material& material, const Json& json, RecipeReader& reader,
        std::vector<std::pair<PropertyId, std::string>>& texturePaths);

    const Shader* _shader;
    std::vector<std::pair<int, float>> _floats;
    std::vector<std::pair<int, Color>> _colors;
    std::vector<std::pair<int, Ref<Texture>>> _textures;
    std::vector<std::shared_ptr<Asset>> _dependencies;
    int _queue = -1;
    std::uint64_t _version = 1;
};

} // namespace Quillmont::Engine
