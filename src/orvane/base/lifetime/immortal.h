#pragma once

namespace Orvane {

/// The one T of a source file: made on first use and never destroyed, so that no order of static
/// construction or destruction can go wrong. For use in source files, with a T of their own.
template <class T>
T& Immortal() {
    static T* const instance = new T();
    return *instance;
}

}  // namespace Orvane
