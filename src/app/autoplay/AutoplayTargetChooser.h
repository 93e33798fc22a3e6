#pragma once

#include "engine/math/Math.h"

#include <optional>
#include <span>

namespace Quillmont::Engine {
class Camera;
}

namespace Quillmont::Project::Game {

/// Where a target is on screen, as the bot sees it through the game camera.
struct AutoplaySighting {
    /// Window viewport point: (0, 0) bottom-left, (1, 1) top-right.
    Engine::Vec2 viewport{0.0f};
    /// Metres in front of the camera; 0 or less is beside or behind it.
    float depth = 0.0f;
    /// Metres from the player to the target.
    float distance = 0.0f;
};

/// Something the bot must never hit, as a standing segment: a hostage from its feet to the
/// top of its head.
struct AutoplayObstacle {
    Engine::Vec3 bottom{0.0f};
    Engine::Vec3 top{0.0f};
};

/// How the autoplay bot chooses what to throw at: of the targets it can see, the nearest to
/// the player. A target is seen when it is in front of the camera and its point lies on the
/// screen. Pure functions, no state.
class AutoplayTargetChooser {
public:
    /// Metres in front of the camera below which a point counts as behind it.
    static constexpr float MinimumDepth = 0.05f;

    /// `world` as seen through `camera` from a player standing at `playerPosition`.
    [[nodiscard]] static AutoplaySighting See(const Engine::Camera& camera, const Engine::Vec3& world,
        const Engine::Vec3& playerPosition);
    /// Whether a person could tap it: in front of the camera and inside the window.
    [[nodiscard]] static bool IsVisible(const AutoplaySighting& sighting);
    /// The index of the nearest visible sighting; the first of equally near ones. None when no
    /// sighting is visible.
    [[nodiscard]] static std::optional<std::size_t> ChooseNearestVisible(std::span<const AutoplaySighting> sightings);
    /// Whether the straight path from `from` to `to` keeps more than `clearance` metres from
    /// every obstacle.
    [[nodiscard]] static bool IsPathClear(const Engine::Vec3& from, const Engine::Vec3& to,
        std::span<const AutoplayObstacle> obstacles, float clearance);
    /// The shortest distance between the segments `p0`-`p1` and `q0`-`q1`, metres.
    [[nodiscard]] static float SegmentsDistance(const Engine::Vec3& p0, const Engine::Vec3& p1, const Engine::Vec3& q0,
        const Engine::Vec3& q1);
};

} // namespace Quillmont::Project::Game
