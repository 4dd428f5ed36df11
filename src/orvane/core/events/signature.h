// How a table of listeners of many signatures checks and delivers a call.
#pragma once

#include <array>
#include <span>
#include <string>
#include <type_traits>

#include "orvane/base/lifetime/event.h"
#include "orvane/base/reflection/reflect.h"

namespace Orvane::EventKit {

/// The parameters of a listener, without their const and references.
struct Signature {
    std::span<const TypeRef> parameters;
    /// Calls listeners of this signature with arguments of the `sent` types, unless one of those is
    /// neither the parameter's type nor a pointer or handle that converts to it.
    bool (*callConverted)(const Detail::ListenerList&, const Signature& sent,
                          const void* const* args);

    template <class... Args>
    static const Signature& Of();

    /// The game module has its own Signature objects, so their addresses do not decide.
    bool operator==(const Signature& other) const { return this == &other || HasSameTypes(other); }

    /// Raises the ArgumentError of adding a listener of another signature under that key.
    void ExpectSame(const Signature& added, const NameKey& type, const NameKey& id) const;

    /// "Action<bool, string>"
    std::string ToString() const;

    /// Writes the argument, of type `from`, into the pointer or handle `parameter`, of type `to`.
    /// False unless both are such, and the first one's class derives from the second one's.
    static bool Convert(const TypeInfo& from, const void* argument, const TypeInfo& to,
                        void* parameter);

private:
    bool HasSameTypes(const Signature& other) const;

    template <class T>
    struct Argument {
        bool Take(const TypeInfo& type, const void* argument) {
            if (type == TypeOf<T>()) return (value = static_cast<const T*>(argument)) != nullptr;
            if constexpr (Detail::PointerTraits<T>::value) {
                value = &converted;
                return Convert(type, argument, TypeOf<T>(), &converted);
            }
            return false;
        }

        const T* value = nullptr;
        std::conditional_t<Detail::PointerTraits<T>::value, T, char> converted{};
    };

    template <class... Args>
    static bool CallConverted(const Detail::ListenerList& listeners, const Signature& sent,
                              const void* const* args) {
        if (sent.parameters.size() != sizeof...(Args)) return false;
        const auto call = [&](Argument<Args>... taken) {
            [[maybe_unused]] std::size_t i = 0;
            if (!(... && (++i, taken.Take(sent.parameters[i - 1](), args[i - 1])))) return false;
            listeners.Call<const Args&...>(*taken.value...);
            return true;
        };
        return call(Argument<Args>()...);
    }
};

template <class... Args>
const Signature& Signature::Of() {
    static constexpr std::array<TypeRef, sizeof...(Args)> parameters{&TypeOf<Args>...};
    static constexpr Signature signature{parameters, &CallConverted<Args...>};
    return signature;
}

/// A listener of any signature. Its parameters are values or const references.
class AnyListener {
public:
    template <class... Args>
    AnyListener(const Delegate<void(Args...)>& listener)
        : signature(&Signature::Of<std::remove_cvref_t<Args>...>()), callable(listener.callable()) {
        static_assert(
            (std::is_same_v<Detail::Passed<Args>, const std::remove_cvref_t<Args>&> && ...),
            "A listener takes an object by pointer or handle, not by reference");
    }
    /// A lambda or a function.
    template <class F>
        requires std::is_pointer_v<F> || requires { &F::operator(); }
    AnyListener(F function) : AnyListener(Delegate(std::move(function))) {}
    /// A method of `object`, or a lambda that ends with it.
    AnyListener(const auto& object, auto function)
        : AnyListener(Delegate(object, std::move(function))) {}

    const Signature* signature;
    std::shared_ptr<Detail::AnyCallable> callable;
};

/// The type as which an argument is sent: any kind of text as a string.
template <class T>
using Sent = std::conditional_t<std::is_convertible_v<const T&, std::string_view>, std::string, T>;

/// The listeners under one key, which all have one signature.
class TypedListeners {
public:
    /// Null while nobody listens.
    const Signature* signature() const { return listeners_.hasLive() ? signature_ : nullptr; }
    bool Accepts(const AnyListener& listener) const;

    /// The caller has checked Accepts. The listeners that this lets go of go after its last use of
    /// itself, so that the end of their captures may change what holds it.
    void Add(const AnyListener& listener);
    void Remove(const AnyListener& listener) { listeners_.Remove(listener.callable.get()); }

    /// False, with nobody called, when nobody listens or the arguments do not fit. A listener may
    /// destroy this object.
    template <class... Args>
    bool Send(const Args&... args) const {
        return SendAs<Sent<Args>...>(static_cast<const Sent<Args>&>(args)...);
    }

    /// Whether Send would call anybody.
    template <class... Args>
    bool Fits(const Args&... args) const {
        const auto fits = [this](const Sent<Args>&... sent) {
            const std::array<const void*, sizeof...(Args)> addresses{std::addressof(sent)...};
            return signature_->callConverted({}, Signature::Of<Sent<Args>...>(), addresses.data());
        };
        return signature() && fits(static_cast<const Sent<Args>&>(args)...);
    }

private:
    template <class... Args>
    bool SendAs(const Args&... args) const {
        if (!listeners_.hasLive()) return false;
        const auto& sent = Signature::Of<Args...>();
        if (sent == *signature_) [[likely]] {
            listeners_.Call<const Args&...>(args...);
            return true;
        }
        const std::array<const void*, sizeof...(Args)> addresses{std::addressof(args)...};
        return signature_->callConverted(listeners_, sent, addresses.data());
    }

    const Signature* signature_ = nullptr;
    Detail::ListenerList listeners_;
};

}  // namespace Orvane::EventKit
