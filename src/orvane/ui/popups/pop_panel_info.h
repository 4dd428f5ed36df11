#pragma once

#include <string>
#include <vector>

#include "orvane/base/lifetime/delegate.h"
#include "orvane/base/reflection/reflect.h"

namespace Orvane::UIKit {

/// In the queue of the current panel, or at once.
enum class PopType { Queue, Now };
ORVANE_DESCRIBE_ENUM(PopType, Queue, Now)

/// A request for the pop-up of the template "<name>.prefab".
struct PopPanelInfo {
    PopPanelInfo() = default;
    explicit PopPanelInfo(NameKey name, Values args = {})
        : name(name.view()), args(std::move(args)) {}
    PopPanelInfo(NameKey name, int priority, Values args)
        : name(name.view()), args(std::move(args)), priority(priority) {}

    PopPanelInfo& SetBack(bool value) {
        isBack = value;
        return *this;
    }
    PopPanelInfo& SetBlur(bool value) {
        isShowBlur = value;
        return *this;
    }
    PopPanelInfo& AddListener(const Action<>& callback) {
        return AddListener(std::vector{callback});
    }
    PopPanelInfo& AddListener(const Action<Values>& callback) {
        return AddListener(std::vector{callback});
    }
    PopPanelInfo& AddListener(const std::vector<Action<>>& more) {
        callbacks.insert(callbacks.end(), more.begin(), more.end());
        return *this;
    }
    PopPanelInfo& AddListener(const std::vector<Action<Values>>& more) {
        callbacksWithArgs.insert(callbacksWithArgs.end(), more.begin(), more.end());
        return *this;
    }

    std::string name;
    Values args;
    /// Kept for the game's pop-up class; the framework never calls them.
    std::vector<Action<>> callbacks;
    std::vector<Action<Values>> callbacksWithArgs;
    /// Over a blurred picture of the screen.
    bool isShowBlur = false;
    /// Whether the back key may close it.
    bool isBack = true;
    /// In a queue, the smaller opens first.
    int priority = 99;
    /// Set for a pop-up of the sequential chain.
    bool isPopQueue = false;
};

}  // namespace Orvane::UIKit
