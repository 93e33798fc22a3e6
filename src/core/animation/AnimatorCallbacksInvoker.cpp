/*
 * Forwards each animation clip callback to the event of the matching argument type.
 */
#include "core/animation/AnimatorCallbacksInvoker.h"

namespace Quillmont::Tools {

void AnimatorCallbacksInvoker::InvokeStringCallback(std::string_view data)
{
    // Checked first so that the view is copied into a std::string only when someone listens.
    if (onStringCallback.HasSubscribers()) {
        onStringCallback.Invoke(std::string(data));
    }
}

void AnimatorCallbacksInvoker::InvokeIntCallback(int data)
{
    if (onIntCallback.HasSubscribers()) {
        onIntCallback.Invoke(data);
    }
}

void AnimatorCallbacksInvoker::InvokeFloatCallback(float data)
{
    if (onFloatCallback.HasSubscribers()) {
        onFloatCallback.Invoke(data);
    }
}

} // namespace Quillmont::Tools
