/*
 * Tracks the current output in one static pointer: the latest one constructed wins, and destroying
 * an older one leaves it in place.
 */
#include "engine/audio/IAudioOutput.h"

#include <algorithm>
#include <cmath>

namespace Quillmont::Engine {

namespace {
IAudioOutput* g_current = nullptr;
}

IAudioOutput::IAudioOutput()
{
    g_current = this;
}

IAudioOutput::~IAudioOutput()
{
    if (g_current == this) {
        g_current = nullptr;
    }
}

IAudioOutput* IAudioOutput::Current()
{
    return g_current;
}

float IAudioOutput::ClampVolume(float volume)
{
    // std::clamp would let NaN through, hence the separate test.
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

} // namespace Quillmont::Engine
