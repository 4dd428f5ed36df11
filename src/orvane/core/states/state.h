// Several states held at once, as the bit flags of a described enumeration, with rules between
// them.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "orvane/base/reflection/reflect.h"
#include "orvane/core/logging/log_util.h"

namespace Orvane::StateKit {

template <DescribedEnum T>
class StateHelper;

/// The owner of the states. Change them through IStateExtend. Describe T with
/// ORVANE_DESCRIBE_FLAGS, so that data may hold any combination of states.
template <DescribedEnum T>
class IState {
public:
    virtual ~IState() = default;

    virtual T State() const = 0;
    virtual void SetState(T state) = 0;
    virtual StateKit::StateHelper<T>& StateHelper() = 0;

    virtual void OnRemoveStateSuccess(T state, const Values& args) = 0;
    virtual void OnAddStateSuccess(T state, const Values& args) = 0;

    virtual int GetTargetValue(T state) const { return static_cast<int>(state); }
    virtual int GetSelfValue() const { return static_cast<int>(State()); }
};

namespace IStateExtend {

template <class T>
void AddMutex(IState<T>& owner, T state, std::same_as<T> auto... states) {
    owner.StateHelper().AddMutex(state, {states...});
}

template <class T>
void AddCoexist(IState<T>& owner, T state, std::same_as<T> auto... states) {
    owner.StateHelper().AddCoexist(state, {states...});
}

template <class T>
void AddStackable(IState<T>& owner, std::same_as<T> auto... states) {
    (owner.StateHelper().AddStackable(states), ...);
}

/// A state of value 0 is never held.
template <class T>
bool ContainsState(const IState<T>& owner, T state) {
    return (owner.GetSelfValue() & owner.GetTargetValue(state)) != 0;
}

/// False when a held state excludes it, when it is held already and does not stack, or when a
/// listener removed it again before it was told. A state of value 0 is never held, so adding it
/// changes nothing but the success call.
template <class T>
bool AddStation(IState<T>& owner, T state, const Values& args = {}) {
    auto& rules = owner.StateHelper();
    if (!rules.CanAddState(state)) return false;
    if (!ContainsState(owner, state)) {
        owner.SetState(static_cast<T>(owner.GetSelfValue() | owner.GetTargetValue(state)));
        rules.OnAddStation(state);
        // A listener of a state that this one replaced may have removed this one already.
        if (owner.GetTargetValue(state) != 0 && !ContainsState(owner, state)) return false;
    } else if (!rules.IsStackable(state)) {
        return false;
    }
    owner.OnAddStateSuccess(state, args);
    return true;
}

template <class T>
bool RemoveStation(IState<T>& owner, T state, const Values& args = {}) {
    if (!ContainsState(owner, state)) return false;
    owner.SetState(static_cast<T>(owner.GetSelfValue() & ~owner.GetTargetValue(state)));
    owner.OnRemoveStateSuccess(state, args);
    return true;
}

/// Without any OnRemoveStateSuccess. Always true.
template <class T>
bool RemoveAllStation(IState<T>& owner) {
    int held = owner.GetSelfValue();
    for (const auto& state : EnumeratorsOf<T>()) {
        held &= ~owner.GetTargetValue(static_cast<T>(state.value));
    }
    owner.SetState(static_cast<T>(held));
    return true;
}

}  // namespace IStateExtend

/// The rules of one owner, which holds this as a member. The first rule of a kind for a state wins.
template <DescribedEnum T>
class StateHelper {
public:
    explicit StateHelper(IState<T>& owner) : owner_(owner) {}
    StateHelper(const StateHelper&) = delete;
    StateHelper& operator=(const StateHelper&) = delete;

    /// While `state` is held, `states` cannot be added. It does not work the other way round.
    void AddMutex(T state, std::vector<T> states) { excluded_.emplace(state, std::move(states)); }
    /// Adding `state` removes `states`.
    void AddCoexist(T state, std::vector<T> states) { replaced_.emplace(state, std::move(states)); }
    /// `state` may be added again while it is held.
    void AddStackable(T state) { stackable_.insert(state); }
    bool IsStackable(T state) const { return stackable_.contains(state); }

    bool CanAddState(T state) const {
        for (const auto& [holder, states] : excluded_) {
            if (std::ranges::count(states, state) == 0) continue;
            if (!IStateExtend::ContainsState(owner_, holder)) continue;
            Core::LogUtil::LogFormat(tag,
                                     "添加状态：{0} 失败，要添加的状态: {1} 与互斥列表中状态 :{2} "
                                     "互斥，不能添加状态：{3}",
                                     state, state, holder, state);
            return false;
        }
        return true;
    }

    /// Removes the states that `state` replaces.
    void OnAddStation(T state) {
        const auto rule = replaced_.find(state);
        if (rule == replaced_.end()) return;
        for (const T other : rule->second) {
            if (!IStateExtend::ContainsState(owner_, other)) continue;
            Core::LogUtil::LogFormat(tag, "添加状态：{0} 成功,移除共存列表中的状态：{1}", state,
                                     other);
            IStateExtend::RemoveStation(owner_, other);
        }
    }

private:
    static constexpr auto tag = "StateHelper";

    IState<T>& owner_;
    std::map<T, std::vector<T>> excluded_;
    std::map<T, std::vector<T>> replaced_;
    std::set<T> stackable_;
};

}  // namespace Orvane::StateKit
