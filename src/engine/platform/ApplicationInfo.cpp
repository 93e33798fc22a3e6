/*
 * Holds the process-wide application record, created with its defaults on first use.
 */
#include "engine/platform/ApplicationInfo.h"

namespace Quillmont::Engine {

ApplicationInfo& ApplicationInfo::Current()
{
    static ApplicationInfo info;
    return info;
}

} // namespace Quillmont::Engine
