#include "orvane/base/lifetime/handle.h"

#include "orvane/base/errors.h"
#include "orvane/base/reflection/type_name.h"

namespace Orvane::Detail {

void ThrowDeadHandle(const std::type_info& type, bool wasSet) {
    auto name = FullNameOf(type);
    name.pop_back();  // The "*": a handle names its target by pointer, which may be incomplete.
    throw NullError(wasSet ? "The " + name + " was used after it was destroyed"
                           : "A reference to a " + name + " was used but never set");
}

}  // namespace Orvane::Detail
