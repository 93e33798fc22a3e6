/*
 * Keeps the one settings object in a function-local static, built on first use.
 */
#include "sdk/SdkSettings.h"

namespace Quillmont::Sdk {

SdkSettings& SdkSettings::Current()
{
    static SdkSettings settings;
    return settings;
}

} // namespace Quillmont::Sdk
