#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Quillmont::Engine {

/// The platform's haptic patterns, numbered as the mobile haptics libraries number them.
/// `None` plays nothing.
enum class EHapticPattern : std::int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

template <>
struct EnumTraits<EHapticPattern> {
    static constexpr std::array entries{std::pair{EHapticPattern::Selection, std::string_view("Selection")},
        std::pair{EHapticPattern::Success, std::string_view("Success")},
        std::pair{EHapticPattern::Warning, std::string_view("Warning")},
        std::pair{EHapticPattern::Failure, std::string_view("Failure")},
        std::pair{EHapticPattern::LightImpact, std::string_view("LightImpact")},
        std::pair{EHapticPattern::MediumImpact, std::string_view("MediumImpact")},
        std::pair{EHapticPattern::HeavyImpact, std::string_view("HeavyImpact")},
        std::pair{EHapticPattern::RigidImpact, std::string_view("RigidImpact")},
        std::pair{EHapticPattern::SoftImpact, std::string_view("SoftImpact")},
        std::pair{EHapticPattern::None, std::string_view("None")}};
};

/// The device's haptic feedback. A desktop has no phone motor, so patterns become rumbles
/// (strength and length per pattern, see `RumbleFor`) on the first connected device that can
/// rumble, found through SDL's haptic subsystem; without one nothing is supported. A run
/// without a device backend (headless) never touches SDL and supports nothing.
///
/// Constructing one makes it current; destroying the current one leaves none. Main thread only.
class Haptics {
public:
    /// One rumble-capable actuator.
    class IDevice {
    public:
        virtual ~IDevice() = default;
        /// Starts a rumble of `strength` (0..1) for `milliseconds`, replacing one in progress.
        /// False when the device refused it.
        virtual bool Rumble(float strength, std::uint32_t milliseconds) = 0;
        /// A name for the log ("Xbox Wireless Controller").
        [[nodiscard]] virtual std::string Name() const = 0;
    };

    /// Where `Init` looks for a device.
    enum class EBackend {
        NONE, ///< nowhere: haptics are never supported (headless runs)
        SDL,  ///< SDL's haptic subsystem
    };

    /// Strength (0..1) and length of the rumble that stands in for a pattern.
    struct Rumble {
        float strength = 0.0f;
        std::uint32_t milliseconds = 0;
    };

    explicit Haptics(EBackend backend);
    /// Uses `device` instead of looking for one (tests, tools): `Init` opens it, `Release`
    /// closes it, and it lives as long as this object. A null device supports nothing.
    explicit Haptics(std::unique_ptr<IDevice> device);
    /// Releases the device.
    ~Haptics();
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    /// The haptics of the running game, or null when there are none.
    [[nodiscard]] static Haptics* Current();

    /// Opens the device; a second call while open does nothing. Returns `IsSupported()`.
    bool Init();
    /// Closes the device (and SDL's haptic subsystem); `Init` may open it again.
    void Release();
    /// True between a successful `Init` and `Release`.
    [[nodiscard]] bool IsSupported() const { return _open; }

    /// Plays `pattern` as its rumble; false (nothing played) when unsupported or for `None`.
    bool Play(EHapticPattern pattern);
    /// One plain vibration (`VibrateRumble`); false when unsupported.
    bool Vibrate();

    /// The rumble that stands in for `pattern`; zero length for `None` and unknown values.
    [[nodiscard]] static Rumble RumbleFor(EHapticPattern pattern);
    /// The plain vibration: strong and long, like a phone's default buzz.
    static constexpr Rumble VibrateRumble{0.8f, 400};

private:
    class SdlDevice;

    EBackend _backend = EBackend::NONE;
    std::unique_ptr<IDevice> _device;
    /// The device was handed in: `Release` keeps it for the next `Init`.
    bool _deviceGiven = false;
    bool _open = false;
    bool _sdlStarted = false;
};

} // namespace Quillmont::Engine
