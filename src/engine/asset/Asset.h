#pragma once

#include "engine/object/Object.h"

#include <string>

namespace Quillmont::Engine {

class Archive;
class AssetStore;

/// Base of everything loaded from a content file: configurations, templates, scenes and the
/// engine's generated media. One path is one shared, mutable object for as long as it stays
/// loaded. Created by the `AssetStore` on the main thread; the store and `AssetRef`s share it.
class Asset : public Object {
public:
    Asset() = default;
    ~Asset() override = default;

    /// The asset path without extension ("Levels/Location_1/Level_03").
    [[nodiscard]] const std::string& Path() const { return _path; }
    /// The content kind named by the file's "type" ("GameConfigs").
    [[nodiscard]] const std::string& TypeName() const { return _typeName; }
    /// The file as named in errors ("content/Levels/Location_1/Level_03.json").
    [[nodiscard]] const std::string& FileName() const { return _fileName; }
    /// The store that loaded it; nullptr for an asset made in code.
    [[nodiscard]] AssetStore* Store() const { return _store; }

    /// Reads or writes the authored fields. Subclasses visit their base first.
    virtual void Visit(Archive& /*archive*/) {}
    /// Fills the asset from its file, once, right after creation; the default reads the fields
    /// through `Visit`. Main thread.
    virtual void Read(Archive& archive);

private:
    friend class AssetStore;

    std::string _path;
    std::string _typeName;
    std::string _fileName;
    AssetStore* _store = nullptr;
};

} // namespace Quillmont::Engine
