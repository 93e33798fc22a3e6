/*
 * Keeps a name for each of 32 layers and a symmetric matrix with one bit per pair, and fills both
 * from JSON text. Loading reads the file and hands its text to the parser, which starts from the
 * defaults and applies the names first, because the later sections look layers up by name. Those
 * later sections only switch pairs off. A bad entry adds a message to the caller's list and is
 * skipped, while the rest still applies.
 */
#include "engine/physics/PhysicsLayers.h"

#include "engine/asset/Json.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Quillmont::Engine {

PhysicsLayers::PhysicsLayers()
{
    _names[0] = "Default";
    _matrix.fill(ALL_LAYERS);
}

std::string_view PhysicsLayers::LayerToName(int layer) const
{
    return layer >= 0 && layer < COUNT ? std::string_view(_names[static_cast<std::size_t>(layer)]) : std::string_view();
}

int PhysicsLayers::NameToLayer(std::string_view name) const
{
    // Unnamed layers are stored as empty strings, so without this test an empty name would match
    // the first of them.
    if (name.empty()) {
        return -1;
    }
    for (int i = 0; i < COUNT; ++i) {
        if (_names[static_cast<std::size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

LayerMask PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) const
{
    LayerMask mask = 0;
    for (std::string_view name : names) {
        // An unknown name gives -1, for which LayerBit is 0. With "Default" on 0 and "Player" on 8
        // the mask is 1 | 256 = 257.
        mask |= LayerBit(NameToLayer(name));
    }
    return mask;
}

bool PhysicsLayers::Collides(int a, int b) const
{
    if (a < 0 || a >= COUNT || b < 0 || b >= COUNT) {
        return false;
    }
    return (_matrix[static_cast<std::size_t>(a)] & LayerBit(b)) != 0;
}

void PhysicsLayers::SetCollides(int a, int b, bool collides)
{
    if (a < 0 || a >= COUNT || b < 0 || b >= COUNT) {
        return;
    }
    // Each pair is stored twice, so both rows must change together. Switching off 2 and 5 clears
    // bit 5 in row 2 and bit 2 in row 5; when a equals b both references are the same row and the
    // second write changes nothing.
    auto& rowA = _matrix[static_cast<std::size_t>(a)];
    auto& rowB = _matrix[static_cast<std::size_t>(b)];
    if (collides) {
        rowA |= LayerBit(b);
        rowB |= LayerBit(a);
    } else {
        rowA &= ~LayerBit(b);
        rowB &= ~LayerBit(a);
    }
}

LayerMask PhysicsLayers::CollisionMask(int layer) const
{
    return layer >= 0 && layer < COUNT ? _matrix[static_cast<std::size_t>(layer)] : 0u;
}

PhysicsLayers PhysicsLayers::LoadFile(const std::filesystem::path& file, std::vector<std::string>& errors)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back(file.string() + ": cannot be read");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string(), errors);
}

namespace {

using nlohmann::json;

// Holds references to the locals and arguments of Parse, so it must not outlive that call. Because
// it refers to the layers being filled, its lookups see the names read so far.
struct Reader {
    const std::string& file;
    std::vector<std::string>& errors;
    PhysicsLayers& layers;

    void Error(const std::string& pointer, const std::string& reason) const
    {
        errors.push_back(file + ": " + pointer + ": " + reason);
    }

    // Returns -1 once the problem has been reported, so callers test the sign and add no message
    // of their own.
    int LayerNamed(const json& node, const std::string& pointer) const
    {
        if (!node.is_string()) {
            Error(pointer, "expected a layer name");
            return -1;
        }
        const int layer = layers.NameToLayer(node.get<std::string>());
        if (layer < 0) {
            Error(pointer, "unknown layer '" + node.get<std::string>() + "'");
        }
        return layer;
    }
};

} // namespace

PhysicsLayers PhysicsLayers::Parse(std::string_view text, const std::string& file, std::vector<std::string>& errors)
{
    PhysicsLayers layers;
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {
        errors.push_back(file + ": broken JSON: " + JsonErrorMessage(e));
        return layers;
    }
    if (!root.is_object()) {
        errors.push_back(file + ": not a JSON object");
        return layers;
    }
    const Reader reader{file, errors, layers};

    // A missing section is no error and leaves its defaults in place.
    if (const auto it = root.find("layers"); it != root.end()) {
        if (!it->is_array()) {
            reader.Error("/layers", "expected an array");
        } else {
            for (std::size_t i = 0; i < it->size(); ++i) {
                const json& entry = (*it)[i];
                const std::string pointer = "/layers/" + std::to_string(i);
                if (!entry.is_object() || !entry.contains("index") || !entry.contains("name")) {
                    reader.Error(pointer, "expected {\"index\": 0..31, \"name\": \"...\"}");
                    continue;
                }
                const json& index = entry["index"];
                const json& name = entry["name"];
                // The type test comes first because get<int> throws on a string and would cut 8.5
                // down to 8.
                if (!index.is_number_integer() || index.get<int>() < 0 || index.get<int>() >= COUNT) {
                    reader.Error(pointer + "/index", "expected an integer in 0..31");
                    continue;
                }
                if (!name.is_string() || name.get<std::string>().empty()) {
                    reader.Error(pointer + "/name", "expected a non-empty string");
                    continue;
                }
                // Keeps names unique, as NameToLayer would only ever find the lowest match.
                // "Player" on 8 and then on 9 rejects the second entry; repeating it on 8 passes,
                // and a different name for 8 replaces the earlier one.
                const int existing = layers.NameToLayer(name.get<std::string>());
                if (existing >= 0 && existing != index.get<int>()) {
                    reader.Error(pointer + "/name", "'" + name.get<std::string>() + "' already names layer " + std::to_string(existing));
                    continue;
                }
                layers._names[static_cast<std::size_t>(index.get<int>())] = name.get<std::string>();
            }
        }
    }

    if (const auto it = root.find("ignoredPairs"); it != root.end()) {
        if (!it->is_array()) {
            reader.Error("/ignoredPairs", "expected an array");
        } else {
            for (std::size_t i = 0; i < it->size(); ++i) {
                const json& pair = (*it)[i];
                const std::string pointer = "/ignoredPairs/" + std::to_string(i);
                if (!pair.is_array() || pair.size() != 2) {
                    reader.Error(pointer, "expected two layer names");
                    continue;
                }
                // Both names are looked up before either is tested, so a pair with two bad names
                // reports both.
                const int a = reader.LayerNamed(pair[0], pointer + "/0");
                const int b = reader.LayerNamed(pair[1], pointer + "/1");
                if (a >= 0 && b >= 0) {
                    layers.SetCollides(a, b, false);
                }
            }
        }
    }

    if (const auto it = root.find("collidesWithNothing"); it != root.end()) {
        if (!it->is_array()) {
            reader.Error("/collidesWithNothing", "expected an array");
        } else {
            for (std::size_t i = 0; i < it->size(); ++i) {
                const int layer = reader.LayerNamed((*it)[i], "/collidesWithNothing/" + std::to_string(i));
                // An unknown layer fails the condition at once and changes nothing. The loop
                // includes the layer itself, so its own members stop touching each other too.
                for (int other = 0; layer >= 0 && other < COUNT; ++other) {
                    layers.SetCollides(layer, other, false);
                }
            }
        }
    }
    return layers;
}

} // namespace Quillmont::Engine
