/*
 * Plays haptic patterns as timed rumbles on one device, either handed in at construction or found
 * through SDL. Init has to succeed before Play or Vibrate has any effect; both then pass a
 * strength and a length to the device. Release closes what Init opened and is also run by the
 * destructor. A file-level pointer follows the most recently constructed instance.
 */
#include "engine/platform/Haptics.h"

#include <SDL.h>
#include <spdlog/spdlog.h>


namespace Quillmont::Engine {

namespace {
Haptics* g_current = nullptr;
}

/// A rumble-capable SDL haptic device, closed with the object.
class Haptics::SdlDevice final : public Haptics::IDevice {
public:
    // Takes over the open handle, which the destructor closes.
    SdlDevice(SDL_Haptic* haptic, std::string name)
        : _haptic(haptic)
        , _name(std::move(name))
    {
    }
    ~SdlDevice() override
    {
        SDL_HapticRumbleStop(_haptic);
        SDL_HapticClose(_haptic);
    }
    // A copy would close the same SDL handle a second time.
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    /// The first device that can rumble, or null.
    static std::unique_ptr<SdlDevice> OpenFirst()
    {
        const int count = SDL_NumHaptics();
        for (int index = 0; index < count; ++index) {
            SDL_Haptic* haptic = SDL_HapticOpen(index);
            if (haptic == nullptr) {
                continue;
            }
            // SDL needs the rumble initialised before SDL_HapticRumblePlay works, so a device
            // counts only once this succeeds. A rejected device is closed before the next one is
            // tried.
            if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
                // SDL may return null for the name, which a std::string cannot be built from.
                const char* name = SDL_HapticName(index);
                return std::make_unique<SdlDevice>(haptic, name != nullptr ? name : "haptic device");
            }
            SDL_HapticClose(haptic);
        }
        return nullptr;
    }

    bool Rumble(float strength, std::uint32_t milliseconds) override
    {
        return SDL_HapticRumblePlay(_haptic, strength, milliseconds) == 0;
    }
    [[nodiscard]] std::string Name() const override { return _name; }

private:
    SDL_Haptic* _haptic;
    std::string _name;
};

Haptics::Haptics(EBackend backend)
    : _backend(backend)
{
    g_current = this;
}

Haptics::Haptics(std::unique_ptr<IDevice> device)
    : _device(std::move(device))
    , _deviceGiven(true)
{
    g_current = this;
}

Haptics::~Haptics()
{
    Release();
    // A newer instance may have become current in the meantime; its registration must survive this
    // destructor.
    if (g_current == this) {
        g_current = nullptr;
    }
}

Haptics* Haptics::Current()
{
    return g_current;
}

bool Haptics::Init()
{
    if (_open) {
        return true;
    }
    // A handed-in device needs no SDL subsystem. _sdlStarted stays false on this path, so Release
    // does not quit a subsystem that was never started here.
    if (_deviceGiven) {
        _open = _device != nullptr;
        return _open;
    }
    if (_backend != EBackend::SDL) {
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        spdlog::info("Haptics: no haptic subsystem ({}); haptic patterns are off", SDL_GetError());
        return false;
    }
    _sdlStarted = true;
    _device = SdlDevice::OpenFirst();
    if (_device == nullptr) {
        spdlog::info("Haptics: no device that can rumble; haptic patterns are off");
        // Balances the start above, so a failed Init leaves nothing open and a later call can
        // search again.
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
        _sdlStarted = false;
        return false;
    }
    spdlog::info("Haptics: patterns rumble on '{}'", _device->Name());
    _open = true;
    return true;
}

void Haptics::Release()
{
    // Cleared first because Play and Vibrate rely on this flag alone: while it is true, _device is
    // not null.
    _open = false;
    if (!_deviceGiven) {
        // The device must close before its subsystem goes.
        _device.reset();
    }
    if (_sdlStarted) {
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
        _sdlStarted = false;
    }
}

bool Haptics::Play(EHapticPattern pattern)
{
    const Rumble rumble = RumbleFor(pattern);
    // The length test stops None here, before a zero-length rumble reaches the device.
    // HeavyImpact, for example, passes and plays at 0.85 for 45 ms.
    if (!_open || rumble.milliseconds == 0) {
        return false;
    }
    return _device->Rumble(rumble.strength, rumble.milliseconds);
}

bool Haptics::Vibrate()
{
    if (!_open) {
        return false;
    }
    return _device->Rumble(VibrateRumble.strength, VibrateRumble.milliseconds);
}

Haptics::Rumble Haptics::RumbleFor(EHapticPattern pattern)
{
    // Selections and light taps are short and faint, notifications longer, heavy and rigid
    // impacts strong: the same ordering a phone's patterns have.
    switch (pattern) {
    case EHapticPattern::Selection:
        return {0.15f, 15};
    case EHapticPattern::Success:
        return {0.45f, 90};
    case EHapticPattern::Warning:
        return {0.6f, 120};
    case EHapticPattern::Failure:
        return {0.8f, 180};
    case EHapticPattern::LightImpact:
        return {0.25f, 20};
    case EHapticPattern::MediumImpact:
        return {0.5f, 30};
    case EHapticPattern::HeavyImpact:
        return {0.85f, 45};
    case EHapticPattern::RigidImpact:
        return {1.0f, 15};
    case EHapticPattern::SoftImpact:
        return {0.35f, 50};
    case EHapticPattern::None:
        break;
    }
    // Reached by None and by values outside the enum; the default Rumble has zero length, which
    // Play treats as nothing to do.
    return {};
}

} // namespace Quillmont::Engine
