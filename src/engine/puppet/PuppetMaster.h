#pragma once

#include "engine/math/Math.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/puppet/Muscle.h"
#include "engine/puppet/MuscleSettings.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Quillmont::Engine {

class Animator;
class PuppetBehaviour;

/// The physical copy of an animated skeleton: one jointed rigid body ("muscle") per listed bone,
/// built when the component wakes, each pinned to its bone's animated pose with `pinWeight`
/// and turned toward the bone's rotation with `muscleWeight` (both also scaled by the
/// muscle's own pin, which hits lower, and by the behaviour's strength). While the puppet is pinned the
/// bones show the animation; as pins drop (hits, falling, death) the bones show the muscles.
///
/// The muscles are children of this object (named "Muscle_<bone>"), on the layer `layer`, in
/// one collision group so that they never touch each other nor the character root's own body.
/// The character root is this object's parent (this object when it has none): poses the
/// animation gives are kept relative to it, and `Teleport` moves it.
///
/// Content: `targetRoot` (node holding the animated bones), `muscles` [{`bone` (name under the
/// target root), `group` (`EMuscleGroup` name), `parent` (bone name of the parent muscle, none
/// for the root), `shape` ("CAPSULE" | "BOX" | "SPHERE"), `center`, `size` ([radius, height],
/// [x, y, z] or [radius]; absent: fitted to the meshes rendered on the bone's own object, a
/// small sphere when there are none), `direction` (capsule axis with `size` ["Y_AXIS"]),
/// `mass` [1], `twistLimits` [-20, 20], `swingLimit` [30]}], listed parents first,
/// `pinWeight` [1], `muscleWeight` [1], `layer` (physics layer name of the muscles ["Ragdoll"]).
/// A bone that does not exist is logged and its muscle skipped; muscles listed under it hang
/// from the nearest built ancestor. Main thread only.
class PuppetMaster : public Component {
public:
    PuppetMaster();
    ~PuppetMaster() override;

    /// Stable order, parents first; empty until the component has woken.
    [[nodiscard]] std::span<const Muscle> Muscles() const;
    [[nodiscard]] Transform* TargetRoot() const;
    /// The muscles exist and follow their bones.
    [[nodiscard]] bool IsInitiated() const;
    [[nodiscard]] bool IsDead() const;

    /// Full pin and muscle strength back, muscles snapped to the animated pose.
    void Resurrect();
    /// Pins and strength drop for good (a ragdoll) until `Resurrect`.
    void Kill();
    /// Places the character at `position`/`rotation` (the master's parent object when
    /// `moveRagdoll`, with the muscles moved along and their velocities zeroed).
    void Teleport(const Vec3& position, const Quat& rotation, bool moveRagdoll = true);

    [[nodiscard]] float PinWeight() const;
    void SetPinWeight(float value);
    [[nodiscard]] float MuscleWeight() const;
    void SetMuscleWeight(float value);

    /// True while the puppet follows its animation exactly and so simulates nothing: its
    /// muscles are kinematic bodies placed on the animated pose every physics step (bullets,
    /// sweeps and dynamic bodies still meet them there) and its joints are not solved. A
    /// fully pinned puppet (standing, full pin, strength and weights, no pin being regained,
    /// not dead) turns to this after `KINEMATIC_PIN_DELAY` seconds of full pin; anything that
    /// lowers a pin or a weight, a hit, `Kill` and losing balance turn it back at once.
    [[nodiscard]] bool IsKinematicallyPinned() const { return _kinematicPin; }
    /// Seconds of full pin after a release before the muscles become kinematic again, so
    /// that a push which took no pin away still plays out.
    static constexpr float KINEMATIC_PIN_DELAY = 0.25f;
    /// Makes the muscles simulated, jointed bodies again, moving with the velocity they had
    /// from following the animation. Nothing when they already are.
    void ReleaseKinematicPin();

    /// Raised once per frame after every puppet's late step, on the frame's final pose, while
    /// the puppet is active and enabled. Handlers may subscribe and unsubscribe (themselves too)
    /// as it runs, by `Event`'s rules.
    Event<> onPostLateStep;

    /// The behaviour whose `master` is this puppet, else the one on the same object, if any.
    [[nodiscard]] PuppetBehaviour* Behaviour() const;

    // --- Set-up before the object activates (content does this through `Visit`). ---
    void SetTargetRoot(SceneObject* root) { _targetRoot = Ref<SceneObject>(root); }
    void SetMuscleSettings(std::vector<MuscleSettings> muscles) { _settings = std::move(muscles); }
    [[nodiscard]] const std::vector<MuscleSettings>& GetMuscleSettings() const { return _settings; }
    /// Physics layer name of the muscles; unknown names fall back to this object's layer.
    void SetMuscleLayer(std::string layerName) { _layerName = std::move(layerName); }

    // --- Used by the behaviour and the puppet system. ---

    /// How firmly the whole puppet follows the animation, 0 … 1: 1 standing, 0 loose, in
    /// between while it gets up. Kept by the behaviour; 0 while dead whatever is set.
    [[nodiscard]] float Strength() const;
    void SetStrength(float value);
    /// Sets one muscle's pin, clamped to 0 … 1; an unknown index is ignored.
    void SetMusclePinWeight(int index, float value);
    /// Sets every muscle's pin, clamped to 0 … 1.
    void SetAllMusclePinWeights(float value);
    /// How much bone `index` shows its muscle instead of the animation: 0 pinned, 1 loose.
    [[nodiscard]] float MappingWeight(int index) const;
    /// The pose muscle `index` is driven to: its bone's last animated pose, carried along
    /// with the character root.
    [[nodiscard]] Vec3 TargetPosition(int index) const;
    [[nodiscard]] Quat TargetRotation(int index) const;
    /// The direction `rootDirection` (in the character root's space) had in muscle `index`'s
    /// own space when the muscles were built: which way is "up" or "forward" for that body.
    [[nodiscard]] Vec3 RestLocalDirection(int index, const Vec3& rootDirection) const;
    /// The node the character moves by: this object's parent, or this object.
    [[nodiscard]] SceneObject& CharacterRoot() const;
    /// Moves the character root without disturbing the muscles (they keep their world poses).
    void MoveRootKeepingMuscles(const Vec3& position, const Quat& rotation);
    /// The behaviour that receives the muscles' hits; the behaviour registers itself.
    void SetBehaviour(PuppetBehaviour* behaviour);

    /// Puppet system, start of the frame: gives the bones back the animated local pose the
    /// last late step replaced, so the animation (and game code) starts from it again. A dead
    /// puppet keeps its bones on the ragdoll: its animator is frozen (`Animator::SetPoseFrozen`)
    /// while it is dead, so no animated pose is sampled, restored or captured for it.
    void RestoreAnimatedPose();
    /// Puppet system, after `LateUpdate`: captures the animated pose and writes the bones
    /// blended toward their muscles by the mapping weight.
    void LateStep();
    /// Puppet system, after every puppet's `LateStep`: raises `onPostLateStep`.
    void RunPostLateCallbacks();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Visit(Archive& archive) override;
    /// Reports a missing `targetRoot`, a bone the skeleton under it lacks, a bone listed twice
    /// and a parent not listed before its muscle: each would leave the puppet without muscles
    /// it was written to have.
    void Validate(ComponentValidation& validation) const override;

private:
    /// What building the muscles keeps track of along the list of settings.
    struct MuscleBuild;

    void BuildMuscles();
    /// The animator posing the skeleton: on the target root or an ancestor of it up to the
    /// character root; nullptr when there is none.
    [[nodiscard]] Animator* SkeletonAnimator() const;
    /// A dead puppet with muscles shows them alone, so its animator need not pose the bones:
    /// frozen while dead, `active` and built; given back otherwise.
    void UpdateAnimationFreeze(bool active);
    /// Gives the bones the animated local pose the last late step replaced.
    void RestoreBones();
    /// The physics layer the muscles go on.
    [[nodiscard]] int MuscleLayer() const;
    /// The collision group the muscles share with the character root's own body.
    std::uint32_t ShareCollisionGroup();
    /// A copy of a live character brings copies of its muscles along: they go.
    void DestroyCopiedMuscles();
    /// Builds the muscle of one settings entry, or logs why it is skipped.
    void AddMuscle(const MuscleSettings& settings, MuscleBuild& build);
    /// Makes the body of a muscle on `bone` and appends the muscle.
    void CreateMuscle(const MuscleSettings& settings, SceneObject& bone, int parentIndex, MuscleBuild& build);
    /// The muscle a new muscle hangs from: the named parent, past skipped ones to the nearest
    /// built ancestor; -1 for a root.
    [[nodiscard]] int ParentMuscleIndex(const MuscleSettings& settings, const MuscleBuild& build) const;
    /// Reads a muscle's bone pose into `muscle.animated`; false (logged) when non-finite.
    bool Capture(Muscle& muscle);
    /// As `Capture`, with the character root's inverse pose worked out once for all bones.
    bool Capture(Muscle& muscle, const Mat4& worldToRoot, const Quat& inverseRootRotation);
    /// Moves a bone from its animated pose toward its muscle by its mapping weight.
    void WriteBone(Muscle& muscle);
    /// What driving every muscle through one physics step shares.
    struct DriveStep {
        float seconds = 0.0f;
        float strength = 1.0f;
        Vec3 gravity{0.0f};
        Mat4 rootMatrix{1.0f};
        Quat rootRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    /// Steers one simulated muscle's velocities toward its target.
    void DriveMuscle(const Muscle& muscle, const DriveStep& drive) const;
    /// Enters, keeps or leaves the kinematic pin for this step; true when the muscles are
    /// kinematic and so need no driving.
    bool StepKinematicPin(float step);
    void SnapMusclesToTargets();
    void ZeroMuscleVelocities();
    /// Nothing can make the puppet deviate from the animation.
    [[nodiscard]] bool IsFullyPinned() const;
    void EnterKinematicPin();
    /// Puts the kinematic muscles on the animated pose (as jumps when `jump`).
    void PlaceKinematicMuscles(bool jump);
    /// Releases the kinematic pin when the puppet is no longer fully pinned.
    void CheckKinematicPin();

    Ref<SceneObject> _targetRoot;
    std::vector<MuscleSettings> _settings;
    std::string _layerName = "Ragdoll";
    float _pinWeight = 1.0f;
    float _muscleWeight = 1.0f;

    std::vector<Muscle> _muscles;
    Ref<PuppetBehaviour> _behaviour;
    float _strength = 1.0f;
    bool _initiated = false;
    bool _dead = false;
    /// The skeleton's animator that this puppet froze (and so must give back).
    Ref<Animator> _frozenAnimator;
    bool _bonesWritten = false;
    bool _warnedNonFinite = false;
    bool _kinematicPin = false;
    /// Muscles moved as jumps at the next placement (a teleport while kinematic).
    bool _jumpKinematic = false;
    /// Seconds of uninterrupted full pin since the last release; new puppets start ready.
    float _fullPinSeconds = KINEMATIC_PIN_DELAY;
};

} // namespace Quillmont::Engine
