#include "orvane/base/json/json.h"

#include <cmath>
#include <iterator>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Orvane::Json {
namespace {

/// Builds the tree from the parser's events, without recursion.
class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    Value result;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override {
        return Put(std::in_range<int>(value) ? Value(static_cast<int>(value)) : Value(value));
    }
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? number_integer(static_cast<std::int64_t>(value))
                                                  : Put(value);
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(std::move(open_.back().members)); }
    bool end_array() override { return Close(std::move(open_.back().elements)); }
    bool key(std::string& name) override {
        open_.back().key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::json::exception& error) override {
        // The place, but not the text last read: that may be part of a secret, and errors get
        // logged.
        auto message = std::string_view(error.what());
        message = message.substr(message.find("] ") + 2);
        message = message.substr(0, message.find("; last read"));
        throw FormatError(Format("Not JSON: {0}", message.substr(0, 200)));
    }

private:
    struct Container {
        bool isObject;
        std::string key;
        ValueMap members;
        Values elements;
    };

    bool Open(bool isObject) {
        if (open_.size() == maxDataDepth) throw FormatError("The JSON text is nested too deeply");
        open_.push_back({isObject});
        return true;
    }

    bool Close(Value container) {
        open_.pop_back();
        return Put(std::move(container));
    }

    bool Put(Value value) {
        if (open_.empty()) {
            result = std::move(value);
        } else if (auto& container = open_.back(); container.isObject) {
            container.members[container.key] = std::move(value);
        } else {
            container.elements.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> open_;
};

class Writer {
public:
    explicit Writer(Layout layout) : layout_(layout) {}

    std::string text;

    void Write(const Value& value) {
        if (value.isNull()) {
            text += "null";
        } else if (const auto* flag = value.TryAs<bool>()) {
            text += *flag ? "true" : "false";
        } else if (const auto* string = value.TryAs<std::string>()) {
            WriteString(*string);
        } else if (value.Is<int>() || value.Is<std::int64_t>() || value.Is<std::uint64_t>()) {
            text += value.ToString();
        } else if (const auto* single = value.TryAs<float>()) {
            WriteReal(*single);
        } else if (const auto* real = value.TryAs<double>()) {
            WriteReal(*real);
        } else if (const auto* elements = value.TryAs<Values>()) {
            WriteAll('[', *elements, ']', [&](const Value& element) { Write(element); });
        } else if (const auto* members = value.TryAs<ValueMap>()) {
            WriteAll('{', *members, '}', [&](const auto& member) {
                WriteString(member.first);
                text += layout_ == Layout::Indented ? ": " : ":";
                Write(member.second);
            });
        } else {
            Write(ToData(value));
        }
    }

private:
    void WriteString(const std::string& string) {
        text +=
            nlohmann::json(string).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    /// JSON has no numbers that are not finite; the mapper reads these texts back.
    void WriteReal(std::floating_point auto real) {
        if (!std::isfinite(real)) {
            return WriteString(std::isnan(real) ? "NaN" : real > 0 ? "Infinity" : "-Infinity");
        }
        const auto start = text.size();
        fmt::format_to(std::back_inserter(text), "{}", real);
        if (text.find_first_of(".e", start) == std::string::npos) text += ".0";
    }

    void WriteAll(char open, const auto& items, char close, const auto& writeItem) {
        text += open;
        ++depth_;
        for (bool isFirst = true; const auto& item : items) {
            if (!std::exchange(isFirst, false)) text += ',';
            BreakLine();
            writeItem(item);
        }
        --depth_;
        if (!items.empty()) BreakLine();
        text += close;
    }

    void BreakLine() {
        if (layout_ == Layout::Indented) text.append("\n").append(2 * depth_, ' ');
    }

    Layout layout_;
    std::size_t depth_ = 0;
};

}  // namespace

Value Parse(std::string_view text) {
    TreeBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return builder.result;
}

std::string Dump(const Value& value, Layout layout) {
    Writer writer(layout);
    writer.Write(value);
    return std::move(writer.text);
}

}  // namespace Orvane::Json
