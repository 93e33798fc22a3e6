#pragma once

#include "engine/asset/ContentError.h"
#include "engine/object/Object.h"

#include <string>
#include <vector>

namespace Quillmont::Engine {

class Archive;
class AssetStore;
class AssetValidation;
class SliceBudget;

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

    /// Reading spread over frames, for asynchronous loads: does what must happen at once and
    /// returns true when the asset is complete; otherwise the store calls `ContinueRead` in
    /// this and later frames until it returns true, and the load completes after that. Until
    /// then the asset is already cached and must be usable, only slower to use (a template's
    /// roots are complete, its dependency list is not). The default reads everything through
    /// `Read`. Main thread.
    virtual bool BeginRead(Archive& archive)
    {
        Read(archive);
        return true;
    }
    /// More of the work `BeginRead` left, while `budget` lasts (at least one unit); problems
    /// go to `errors`. True when nothing is left. Main thread.
    virtual bool ContinueRead(SliceBudget& /*budget*/, std::vector<ContentError>& /*errors*/) { return true; }

    /// Checks that need more than the file itself (the assets its paths name, ids unique
    /// across entries written elsewhere), run by `AssetStore::ValidateAll` once every file
    /// under the root is loaded. Problems go to `validation`. Default: none.
    virtual void Validate(AssetValidation& /*validation*/) const {}

private:
    friend class AssetStore;

    std::string _path;
    std::string _typeName;
    std::string _fileName;
    AssetStore* _store = nullptr;
};

} // namespace Quillmont::Engine
