#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "orvane/base/reflection/data_mapping.h"

namespace Orvane::Detail {

/// Where a walk over data stands, for its errors: "items[3].count".
class DataPath {
public:
    using Step = std::variant<std::string_view, std::size_t>;

    /// When `walk` raises, the step stays, so that Explain() still knows the place.
    void Within(Step step, const auto& walk) {
        if (steps_.size() == maxDataDepth) throw FormatError("nested too deeply");
        steps_.push_back(std::visit([](auto part) { return Describe(part); }, step));
        walk();
        steps_.pop_back();
    }

    [[noreturn]] void Explain(const TypeInfo& root, const Error& error) const {
        std::string place = root.shapeAs<Shape::Record>() ? root.name : "";
        for (const auto& step : steps_) place += step;
        if (place.starts_with('.')) place.erase(0, 1);
        throw FormatError(place.empty() ? error.what()
                                        : place.substr(0, 200) + ": " + error.what());
    }

private:
    static std::string Describe(std::string_view member) { return std::string(".").append(member); }
    static std::string Describe(std::size_t index) { return "[" + std::to_string(index) + "]"; }

    std::vector<std::string> steps_;
};

}  // namespace Orvane::Detail
