/*
 * Keeps a material's floats, colours and textures in three small lists keyed by property id, and
 * falls back to the shader's defaults for floats and colours that have no entry. Setters overwrite
 * or append an entry and raise the version, while getters only search. Textures are held in the
 * lists without ownership; `_dependencies` separately keeps the loaded ones alive, so code that
 * copies texture entries has to carry that list along too. JSON enters through one shared parser,
 * which gathers texture paths instead of loading them: `FromJson` hands those paths to its caller,
 * `Read` resolves them through the archive.
 */
#include "engine/render/Material.h"

#include "engine/asset/Archive.h"
#include "engine/mesh/RecipeReader.h"
#include "engine/render/ShaderProperty.h"
#include "engine/render/Texture.h"

namespace Quillmont::Engine {

namespace {

// Linear search by the id's integer value. The pointer leads into the vector, so a later append to
// the same list may invalidate it; null means no entry.
template <class T>
T* FindValue(std::vector<std::pair<int, T>>& list, PropertyId id)
{
    for (auto& [key, value] : list) {
        if (key == id.Value()) {
            return &value;
        }
    }
    return nullptr;
}

template <class T>
const T* FindValue(const std::vector<std::pair<int, T>>& list, PropertyId id)
{
    for (const auto& [key, value] : list) {
        if (key == id.Value()) {
            return &value;
        }
    }
    return nullptr;
}

// Overwrites in place when the id is present, so a list filled through here holds at most one
// entry per id.
template <class T>
void SetValue(std::vector<std::pair<int, T>>& list, PropertyId id, const T& value)
{
    if (T* slot = FindValue(list, id)) {
        *slot = value;
    } else {
        list.emplace_back(id.Value(), value);
    }
}

} // namespace

Material::Material()
    : Material(Shader::Get(EBuiltinShader::LIT))
{
}

Material::Material(const Shader& shader, std::string name)
    : _shader(&shader)
{
    SetName(std::move(name));
}

std::unique_ptr<Material> Material::Create(EBuiltinShader shader, std::string name)
{
    return std::make_unique<Material>(Shader::Get(shader), std::move(name));
}

std::unique_ptr<Material> Material::Copy(std::string name) const
{
    auto copy = std::make_unique<Material>(*_shader, name.empty() ? Name() + " (Instance)" : std::move(name));
    // Written straight into the fields rather than through the setters, so the copy's version
    // starts at 1 whatever this material's version is.
    copy->_floats = _floats;
    copy->_colors = _colors;
    copy->_textures = _textures;
    // Shared ownership: the copy's loaded textures survive even if the original material is
    // destroyed first.
    copy->_dependencies = _dependencies;
    copy->_queue = _queue;
    return copy;
}

std::unique_ptr<Material> Material::RampOver(const Material& surface, std::string name) const
{
    namespace SP = ShaderProperty;
    std::unique_ptr<Material> copy = Copy(std::move(name));
    // Read through the getters, so that a surface value left at its shader's default still
    // carries over.
    copy->SetMainColor(surface.MainColor());
    // A surface without a texture stores a null entry here, which replaces the ramp material's own
    // "_MainTex" instead of letting it show through.
    copy->SetTexture(SP::MainTex(), surface.GetTexture(SP::MainTex()));
    copy->SetFloat(SP::Specular(), surface.GetFloat(SP::Specular()));
    copy->SetColor(SP::EmissionColor(), surface.GetColor(SP::EmissionColor()));
    // The surface's texture must stay loaded while the copy shows it.
    copy->_dependencies.insert(copy->_dependencies.end(), surface._dependencies.begin(), surface._dependencies.end());
    return copy;
}

// Stored values stay, since they are keyed by property and not by shader; properties without an
// entry now read the new shader's defaults. The shader is held by plain pointer and must outlive
// this material.
void Material::SetShader(const Shader& shader)
{
    _shader = &shader;
    ++_version;
}

void Material::SetFloat(PropertyId id, float value)
{
    SetValue(_floats, id, value);
    ++_version;
}

float Material::GetFloat(PropertyId id) const
{
    const float* value = FindValue(_floats, id);
    return value ? *value : _shader->DefaultFloat(id);
}

void Material::SetColor(PropertyId id, const Color& color)
{
    SetValue(_colors, id, color);
    ++_version;
}

Color Material::GetColor(PropertyId id) const
{
    const Color* value = FindValue(_colors, id);
    return value ? *value : _shader->DefaultColor(id);
}

void Material::SetTexture(PropertyId id, Texture* texture)
{
    SetValue(_textures, id, Ref<Texture>(texture));
    ++_version;
}

// Has no shader default to fall back on: null covers both a property never set and a texture since
// freed.
Texture* Material::GetTexture(PropertyId id) const
{
    const Ref<Texture>* value = FindValue(_textures, id);
    return value ? value->Get() : nullptr;
}

// True only for a value stored on this material; one that `GetFloat` would take from the shader's
// default does not count.
bool Material::HasFloat(PropertyId id) const
{
    return FindValue(_floats, id) != nullptr;
}

bool Material::HasColor(PropertyId id) const
{
    return FindValue(_colors, id) != nullptr;
}

Color Material::MainColor() const
{
    return GetColor(ShaderProperty::Color());
}

void Material::SetMainColor(const Color& color)
{
    SetColor(ShaderProperty::Color(), color);
}

// Applies what it can and collects problems in `reader`, so one bad property does not stop the
// others. Only a root that is not an object ends it early, with the material untouched.
void Material::ReadJson(Material& material, const Json& json, RecipeReader& reader,
    std::vector<std::pair<PropertyId, std::string>>& texturePaths)
{
    if (!reader.ExpectObject(json, "")) {
        return;
    }
    reader.RejectUnknownKeys(json, "", {"type", "name", "shader", "queue", "properties"});
    if (reader.Require(json, "", "shader")) {
        std::string shaderName;
        reader.String(json, "", "shader", shaderName);
        if (const Shader* shader = Shader::Find(shaderName)) {
            material.SetShader(*shader);
        } else if (json["shader"].is_string()) {
            reader.Error("/shader", "unknown shader \"" + shaderName
                    + "\" (Lit, Unlit, Transparent, Sky, Sprite, Particle, ParticleAdditive, Decal, Frozen, Burnt, Dissolve)");
        }
    }
    std::string name = material.Name();
    reader.String(json, "", "name", name);
    material.SetName(name);
    // Starts from -1, not from the material's current queue, so that a file without "queue" uses
    // the shader's bucket.
    int queue = -1;
    reader.Int(json, "", "queue", queue, -1, 5000);
    material.SetQueue(queue);
    if (const auto properties = json.find("properties");
        properties != json.end() && reader.ExpectObject(*properties, "/properties")) {
        for (const auto& [key, value] : properties->items()) {
            const std::string at = RecipeReader::Pointer("/properties", key);
            const PropertyId id(key);
            if (value.is_number()) {
                // The JSON type alone picks the kind of value: 0.5 becomes a float, [1, 0, 0, 1]
                // and "#ff0000" colours, "Textures/Splat" a texture path. The '#' test has to come
                // before the plain string case, or hex colours would be taken for paths. Booleans,
                // nulls and objects are errors.
                material.SetFloat(id, value.get<float>());
            } else if (value.is_array() || (value.is_string() && value.get_ref<const std::string&>().starts_with('#'))) {
                Color color;
                if (reader.ParseColor(value, at, color)) {
                    material.SetColor(id, color);
                }
            } else if (value.is_string()) {
                texturePaths.emplace_back(id, value.get<std::string>());
            } else {
                reader.Error(at, std::string("expected a number, a colour or a texture path, got ") + value.type_name());
            }
        }
    }
}

// All or nothing: a single error drops the material, though `texturePaths` may still hold entries
// gathered before or after it. `sourceName` also serves as the material's name if the JSON gives
// none.
Material::LoadResult Material::FromJson(const Json& json, std::string_view sourceName)
{
    LoadResult result;
    RecipeReader reader{std::string(sourceName)};
    auto material = std::make_unique<Material>(Shader::Get(EBuiltinShader::LIT), std::string(sourceName));
    ReadJson(*material, json, reader, result.texturePaths);
    result.errors = reader.TakeErrors();
    if (result.errors.empty()) {
        result.material = std::move(material);
    }
    return result;
}

void Material::Read(Archive& archive)
{
    // Done before `ReadJson`, which takes the current name as the fallback for a missing "name".
    if (Name().empty()) {
        SetName(Path().empty() ? archive.File() : Path());
    }
    RecipeReader reader{archive.File()};
    std::vector<std::pair<PropertyId, std::string>> texturePaths;
    ReadJson(*this, *archive.Node(), reader, texturePaths);
    RecipeReader::Report(archive, reader.Errors());
    for (const auto& entry : texturePaths) {
        // Named copies, not a structured binding: clang 14 cannot capture bindings in a lambda.
        const PropertyId id = entry.first;
        const std::string& path = entry.second;
        RecipeReader::AtPointer(archive, RecipeReader::Pointer("/properties", id.Name()), [&](Archive& at) {
            std::shared_ptr<Asset> asset = at.ResolveAsset(path);
            auto texture = std::dynamic_pointer_cast<Texture>(asset);
            // Only an asset of the wrong type is reported here; when nothing was resolved, the
            // property is just left unset.
            if (asset != nullptr && texture == nullptr) {
                at.Error("'" + path + "' is a " + asset->TypeName() + ", not a Texture");
            }
            if (texture != nullptr) {
                // Must precede the move below, which empties `texture`. The property entry does
                // not own the texture, so the pointer pushed to `_dependencies` is what keeps it
                // loaded.
                SetTexture(id, texture.get());
                _dependencies.push_back(std::move(texture));
            }
        });
    }
}

} // namespace Quillmont::Engine
