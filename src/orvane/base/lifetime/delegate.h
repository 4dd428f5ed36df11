#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "orvane/base/lifetime/handle.h"
#include "orvane/base/lifetime/tether.h"

namespace Orvane {

template <class Signature>
class Delegate;

namespace Detail {

/// How an argument travels, so that `void(std::string)` and `void(const std::string&)` are one.
template <class T>
using Passed = std::conditional_t<std::is_lvalue_reference_v<T>, T, const T&>;

class AnyCallable {
public:
    explicit AnyCallable(Tether tether) : tether(std::move(tether)) {}
    virtual ~AnyCallable() = default;
    virtual bool Equals(const AnyCallable& other) const { return this == &other; }

    const Tether tether;
};

template <class R, class... Args>
class Callable : public AnyCallable {
public:
    using AnyCallable::AnyCallable;
    virtual R Call(Args... args) = 0;

    R CallIfAlive(Args... args) {
        if (!tether.isTied()) return Call(args...);
        std::shared_ptr<const void> pin;
        if (tether.Pin(pin)) return Call(args...);
        return R();
    }
};

template <class T, class Method>
struct BoundMethod {
    T* object;
    Method method;

    decltype(auto) operator()(auto&... args) const { return (object->*method)(args...); }
    bool operator==(const BoundMethod&) const = default;
};

template <class F>
constexpr bool comparesByValue = std::is_pointer_v<F>;
template <class T, class Method>
constexpr bool comparesByValue<BoundMethod<T, Method>> = true;

template <class F, class R, class... Args>
class CallableOf final : public Callable<R, Args...> {
public:
    CallableOf(Tether tether, F function)
        : Callable<R, Args...>(std::move(tether)), function_(std::move(function)) {}

    R Call(Args... args) override { return static_cast<R>(function_(args...)); }

    bool Equals(const AnyCallable& other) const override {
        if constexpr (comparesByValue<F>) {
            const auto* same = dynamic_cast<const CallableOf*>(&other);
            return same && same->function_ == function_ && same->tether == this->tether;
        } else {
            return this == &other;
        }
    }

private:
    F function_;
};

template <class Member, class Class>
Class* ClassOf(Member Class::*);

template <class F>
struct SignatureOf : SignatureOf<decltype(&F::operator())> {};
template <class R, class... Args>
struct SignatureOf<R (*)(Args...)> : std::type_identity<R(Args...)> {};
template <class R, class T, class... Args>
struct SignatureOf<R (T::*)(Args...)> : std::type_identity<R(Args...)> {};
template <class R, class T, class... Args>
struct SignatureOf<R (T::*)(Args...) const> : std::type_identity<R(Args...)> {};

}  // namespace Detail

/// A callback that can be compared and that cannot outlive its object.
///
///     Delegate<void(int)> a = [](int) {};             // equals its own copies
///     Delegate<void(int)> b{this, &Shop::OnCoins};    // equals any made of this object and method
///     Delegate<void(int)> c{this, [this](int) {}};    // a lambda that ends with `this`
///
/// Calling one that is empty, or whose object is gone, does nothing and gives R's default.
/// Copies are cheap and share the lambda.
template <class R, class... Args>
class Delegate<R(Args...)> {
    using Callable = Detail::Callable<R, Detail::Passed<Args>...>;

public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
        requires(!std::same_as<F, Delegate> &&
                 std::is_invocable_r_v<R, F&, Detail::Passed<Args>...>)
    Delegate(F function) {
        if constexpr (requires { callable_ = function.callable_; }) {
            callable_ = std::move(function.callable_);
        } else {
            callable_ = Wrap(Tether(), std::move(function));
        }
    }

    /// `function` is a method of `object`, or a lambda that may use it.
    template <Tetherable T, class F>
    Delegate(T* object, F function) : Delegate(Tether::To(*object), object, std::move(function)) {}
    template <class T, class F>
    Delegate(const std::shared_ptr<T>& object, F function)
        : Delegate(Tether(object), object.get(), std::move(function)) {}
    template <class T, class F>
    Delegate(const Handle<T>& object, F function) : Delegate(&*object, std::move(function)) {}

    /// A lambda that ends with whatever `tether` is tied to.
    template <class F>
    Delegate(Tether tether, F function) : callable_(Wrap(std::move(tether), std::move(function))) {}

    /// That of the object the delegate is bound to; untied when there is none.
    Tether tether() const { return callable_ ? callable_->tether : Tether(); }

    /// True when a call would reach a function.
    explicit operator bool() const { return callable_ && callable_->tether.holds(); }

    R operator()(Detail::Passed<Args>... args) const {
        // The copy lets the function replace the delegate that holds it.
        if (auto callable = callable_) return callable->CallIfAlive(args...);
        return R();
    }

    bool operator==(const Delegate& other) const {
        return callable_ == other.callable_ ||
               (callable_ && other.callable_ && callable_->Equals(*other.callable_));
    }

    /// For tables that hold delegates of several signatures.
    const std::shared_ptr<Callable>& callable() const { return callable_; }

private:
    template <class>
    friend class Delegate;

    template <class T, class F>
    Delegate(Tether tether, T* object, F function) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            using Class = std::remove_pointer_t<decltype(Detail::ClassOf(function))>;
            using Target = std::conditional_t<std::is_const_v<T>, const Class, Class>;
            callable_ = Wrap(std::move(tether), Detail::BoundMethod<Target, F>{object, function});
        } else {
            callable_ = Wrap(std::move(tether), std::move(function));
        }
    }

    template <class F>
    static std::shared_ptr<Callable> Wrap(Tether tether, F function) {
        // Made through the base's pointer, so that each lambda costs the compiler one small class.
        Callable* made = new Detail::CallableOf<F, R, Detail::Passed<Args>...>(std::move(tether),
                                                                               std::move(function));
        return std::shared_ptr<Callable>(made);
    }

    std::shared_ptr<Callable> callable_;
};

template <class F>
Delegate(F) -> Delegate<typename Detail::SignatureOf<F>::type>;
template <class Object, class F>
Delegate(Object, F) -> Delegate<typename Detail::SignatureOf<F>::type>;

template <class... Args>
using Action = Delegate<void(Args...)>;

}  // namespace Orvane
