#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Orvane::Core {

class ICustomKey {
public:
    virtual ~ICustomKey() = default;

    virtual const std::string& Name() const = 0;
    virtual int ID() const = 0;
    virtual std::size_t Hash() const = 0;
};

/// A key equals only itself: two with the same name and id merely share a hash.
class CustomKey : public ICustomKey {
public:
    CustomKey() = default;
    CustomKey(std::string name, int id) : name_(std::move(name)), id_(id) {}

    const std::string& Name() const override { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int ID() const override { return id_; }
    void SetID(int id) { id_ = id; }

    std::size_t Hash() const override {
        return std::hash<std::string>()(name_) ^ static_cast<unsigned>(id_);
    }

private:
    std::string name_;
    int id_ = 0;
};

}  // namespace Orvane::Core
