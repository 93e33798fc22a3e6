#pragma once

#include "engine/object/Ref.h"
#include "engine/time/IPlayerLoopSystem.h"

#include <vector>

namespace Quillmont::Engine {

class PlayerLoop;
class PuppetMaster;

/// Runs the frame side of every enabled `PuppetMaster`, in the order they were enabled: at
/// the start of the frame the bones get their animated local pose back; in the puppet late
/// step (after `LateUpdate`) each puppet captures its animated pose and writes the bones
/// blended toward the muscles, then every puppet's post-late callbacks run. (The muscles are
/// driven in each puppet's `FixedUpdate`.) Main thread only.
///
/// One per runtime: the app shell (or a test) creates it after the `Runtime` and destroys it
/// before; it picks up puppets already enabled when it is made.
class PuppetSystem final : public IPlayerLoopSystem {
public:
    /// Joins the running engine's player loop and becomes current.
    PuppetSystem();
    explicit PuppetSystem(PlayerLoop& loop);
    ~PuppetSystem() override;
    PuppetSystem(const PuppetSystem&) = delete;
    PuppetSystem& operator=(const PuppetSystem&) = delete;

    static PuppetSystem& Current();
    static bool HasCurrent() { return _current != nullptr; }
    /// The current one, or nullptr when there is none.
    static PuppetSystem* TryCurrent() { return _current; }

    void PollEvents() override;
    void PuppetLateStep() override;

    /// Called by `PuppetMaster` when it is enabled and disabled.
    void Register(PuppetMaster& master);
    void Unregister(PuppetMaster& master);
    [[nodiscard]] std::size_t PuppetCount() const;

private:
    static PuppetSystem* _current;

    PlayerLoop* _loop = nullptr;
    std::vector<Ref<PuppetMaster>> _masters; // enable order
};

} // namespace Quillmont::Engine
