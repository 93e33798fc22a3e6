/*
 * Spreads the building of one object template over frames. `InstantiateAsync` hands a job to the
 * store, which calls `Advance` with a budget until it returns true. Across those calls the job
 * works through queued build tasks, then field reads, and ends with parenting, release and
 * completion in one slice. The copy and the parent are watched through `Ref`, because either may
 * be destroyed between slices. A job that succeeds or fails ends in `Finish`, which fills the
 * operation shared with the caller and calls the callback.
 */
#include "engine/asset/Instantiate.h"

#include "engine/asset/AssetStore.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/asset/SliceBudget.h"
#include "engine/asset/TemplateInstancer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"

#include <spdlog/spdlog.h>

#include <exception>
#include <functional>
#include <memory>

namespace Quillmont::Engine {

namespace Detail {

/// One `InstantiateAsync` between its request and its completion.
class AsyncInstantiation {
public:
    AsyncInstantiation(std::shared_ptr<const Template> source, SceneObject* parent, AssetStore& store,
        std::shared_ptr<InstantiateOperation> operation, std::function<void(SceneObject*)> onComplete)
        : _source(std::move(source))
        , _parent(parent)
        , _hasParent(parent != nullptr)
        , _instancer(World::Current(), &store, store.Components())
        , _operation(std::move(operation))
        , _onComplete(std::move(onComplete))
    {
    }
    ~AsyncInstantiation()
    {
        // Dropped unfinished (its store went): the half-built copy goes too.
        if (!_finished) {
            World* world = World::TryCurrent();
            if (SceneObject* root = _root.Get(); root != nullptr && world != nullptr) {
                world->Destroy(*root);
            }
            // Lets go of a routine waiting on the operation, whose root stays absent.
            _operation->_done = true;
        }
    }
    // Queued tasks refer to this job's `_roots` and to its instancer, so a copied job would work
    // on the first one's data.
    AsyncInstantiation(const AsyncInstantiation&) = delete;
    AsyncInstantiation& operator=(const AsyncInstantiation&) = delete;

    /// One frame's share of the work; true when the copy is complete (or has failed).
    bool Advance(SliceBudget& budget)
    {
        if (!_started) {
            _started = true;
            if (_source->IsScene() || _source->Roots().size() != 1) {
                return Fail("a scene cannot be instantiated as an object");
            }
            if (_hasParent && !_parent) {
                return Fail("the parent was destroyed before the copy was made");
            }
            World& world = World::Current();
            Scene& scene = _parent && _parent->GetScene() != nullptr ? *_parent->GetScene() : world.ActiveScene();
            _instancer.QueueRoots(*_source, scene, _roots);
            // The first task makes the held root; from then on it is watched.
            _built = _instancer.RunBuild(budget);
            // `front()` exists even on a used-up budget, since `RunBuild` runs a task before it
            // asks for a unit.
            _root = Ref<SceneObject>(_roots.front());
        } else {
            // Checked before more work because the queued tasks hold plain references to the
            // copy's objects.
            if (!_root) {
                return Fail("the copy was destroyed before it was finished");
            }
            if (_hasParent && !_parent) {
                // Destroyed here, as `Fail` marks the job finished and the destructor then leaves
                // the copy alone.
                World::Current().Destroy(*_root);
                return Fail("the parent was destroyed before the copy was finished");
            }
            if (!_built) {
                _built = _instancer.RunBuild(budget);
            }
        }
        // `ReadFields` also works before it asks, so its first read is paid for here. With three
        // tasks and a fresh budget of three units, the build uses all three, this call is refused
        // and the reads begin in a later slice.
        if (!_built || !budget.Spend()) {
            return false;
        }
        _operation->_progress = 0.5f;
        if (!_instancer.ReadFields(budget)) {
            return false;
        }
        // Hooks run last and all together, once every object, field and reference exists.
        SceneObject& root = *_root;
        ReportInstancing(*_source, _instancer.Errors(), nullptr);
        _operation->_errors = _instancer.Errors();
        if (_parent) {
            root.SetParent(_parent.Get(), false);
        }
        World::Current().Release(root);
        return Finish(&root);
    }

private:
    // Puts the reason after the problems found so far and logs the reason alone. Returns true, so
    // the job is not advanced again.
    bool Fail(std::string reason)
    {
        std::vector<ContentError> found = _instancer.Errors();
        found.push_back({_source->FileName(), "", std::move(reason)});
        AssetStore::LogErrors({found.back()});
        _operation->_errors = std::move(found);
        return Finish(nullptr);
    }
    // The operation is filled before the callback runs, so the callback already sees it done with
    // its root.
    bool Finish(SceneObject* root)
    {
        _finished = true;
        _operation->_root = root != nullptr ? Ref<SceneObject>(root) : Ref<SceneObject>();
        _operation->_progress = 1.0f;
        _operation->_done = true;
        if (_onComplete) {
            try {
                _onComplete(root);
            } catch (const std::exception& e) {
                spdlog::error("Completion of the copy of '{}' threw: {}", _source->Path(), e.what());
            }
        }
        return true;
    }

    // Build tasks and pending reads point into the template's nodes, so it must live as long as
    // the job.
    std::shared_ptr<const Template> _source;
    Ref<SceneObject> _parent;
    // Tells a parent that was destroyed from one that was not given, as `_parent` is empty in both
    // cases.
    bool _hasParent;
    TemplateInstancer _instancer;
    std::shared_ptr<InstantiateOperation> _operation;
    std::function<void(SceneObject*)> _onComplete;
    /// Read by the scene-wide reference scope, so it keeps its place in memory.
    std::vector<SceneObject*> _roots;
    Ref<SceneObject> _root;
    bool _started = false;
    bool _built = false;
    bool _finished = false;
};

} // namespace Detail

std::shared_ptr<InstantiateOperation> InstantiateAsync(std::shared_ptr<const Template> source, SceneObject* parent,
    std::function<void(SceneObject*)> onComplete)
{
    auto operation = std::make_shared<InstantiateOperation>();
    AssetStore* store = source != nullptr ? Detail::StoreFor(*source) : nullptr;
    // Nothing is queued in these cases: the operation comes back done, without a root and with the
    // reason in its errors.
    if (source == nullptr || store == nullptr || !Runtime::HasCurrent()) {
        const std::string file = source != nullptr ? source->FileName() : std::string("(no template)");
        operation->_errors.push_back({file, "", source == nullptr ? "nothing to instantiate" : "cannot instantiate over frames without an asset store and a running engine"});
        AssetStore::LogErrors(operation->_errors);
        operation->_done = true;
        return operation;
    }
    auto job = std::make_shared<Detail::AsyncInstantiation>(std::move(source), parent, *store, operation, std::move(onComplete));
    // The function holds the job, so dropping it unfinished runs the job's destructor.
    store->RunOverFrames([job](SliceBudget& budget) { return job->Advance(budget); });
    return operation;
}

} // namespace Quillmont::Engine
