/*
 * Turns world points into screen sightings, picks the nearest one a finger could reach, and tests
 * whether a straight throw passes too close to a standing obstacle. See fills the sightings that
 * ChooseNearestVisible filters through IsVisible, while IsPathClear rests on SegmentsDistance.
 * Nothing is kept between calls, and the chosen index refers to the span the caller passed in.
 */
#include "app/autoplay/AutoplayTargetChooser.h"

#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Quillmont::Project::Game {

AutoplaySighting AutoplayTargetChooser::See(const Engine::Camera& camera, const Engine::Vec3& world,
    const Engine::Vec3& playerPosition)
{
    // Through the camera's own rectangle to window pixels, then to window viewport units, so a
    // camera that draws into part of the window still gives the point a finger would touch.
    const Engine::Vec3 screen = camera.WorldToScreenPoint(world);
    const glm::ivec2 size = camera.ScreenSize();
    AutoplaySighting sighting;
    // A window side of zero gives -1, which IsVisible rejects, instead of a division by zero.
    sighting.viewport = {size.x > 0 ? screen.x / static_cast<float>(size.x) : -1.0f,
        size.y > 0 ? screen.y / static_cast<float>(size.y) : -1.0f};
    sighting.depth = screen.z;
    sighting.distance = glm::length(world - playerPosition);
    return sighting;
}

bool AutoplayTargetChooser::IsVisible(const AutoplaySighting& sighting)
{
    // An infinite depth would pass the minimum test, so finiteness is checked separately; points
    // exactly on a window edge count as visible.
    const Engine::Vec2& p = sighting.viewport;
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(sighting.depth) && sighting.depth >= MinimumDepth
        && p.x >= 0.0f && p.x <= 1.0f && p.y >= 0.0f && p.y <= 1.0f;
}

std::optional<std::size_t> AutoplayTargetChooser::ChooseNearestVisible(std::span<const AutoplaySighting> sightings)
{
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < sightings.size(); ++i) {
        if (!IsVisible(sightings[i])) {
            continue;
        }
        if (!best || sightings[i].distance < sightings[*best].distance) {
            best = i;
        }
    }
    return best;
}

bool AutoplayTargetChooser::IsPathClear(const Engine::Vec3& from, const Engine::Vec3& to,
    std::span<const AutoplayObstacle> obstacles, float clearance)
{
    // True when there are no obstacles; a distance exactly equal to the clearance counts as
    // blocked.
    return std::all_of(obstacles.begin(), obstacles.end(), [&](const AutoplayObstacle& obstacle) {
        return SegmentsDistance(from, to, obstacle.bottom, obstacle.top) > clearance;
    });
}

float AutoplayTargetChooser::SegmentsDistance(const Engine::Vec3& p0, const Engine::Vec3& p1, const Engine::Vec3& q0,
    const Engine::Vec3& q1)
{
    // Closest points of two segments (clamped parameters s on p, t on q).
    const Engine::Vec3 d1 = p1 - p0;
    const Engine::Vec3 d2 = q1 - q0;
    const Engine::Vec3 r = p0 - q0;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    constexpr float epsilon = 1e-9f;
    float s = 0.0f;
    float t = 0.0f;
    // A segment with almost no squared length is treated as a point, which keeps the divisions
    // below away from zero.
    if (a <= epsilon && e <= epsilon) {
        return glm::length(r);
    }
    if (a <= epsilon) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= epsilon) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denominator = a * e - b * b;
            // Parallel segments make the denominator vanish, so s starts at 0 and t follows from
            // it. For p (0,0,0)-(10,0,0) and q (5,0,1)-(5,2,1): a = 100, e = 4, c = -50, b = f =
            // 0, so s = 200 / 400 = 0.5, t = 0 and the distance is 1.
            s = denominator > epsilon ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Clamping t moves the point on q to one of its ends, so s is solved again for that
            // end.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return glm::length((p0 + d1 * s) - (q0 + d2 * t));
}

} // namespace Quillmont::Project::Game
