#pragma once

#include <string>

#include "orvane/base/lifetime/event.h"
#include "orvane/core/managers/singleton.h"
#include "orvane/engine/storage/save_file.h"

namespace Orvane::DataKit {

/// The player's data, one file per save type. A save type is a text or an enumerator, and must be
/// initialised before any other use, which otherwise raises a MissingKeyError. The errors of a
/// SaveFile reach the caller. Main thread only.
class SaveManager : public Core::Singleton<SaveManager> {
public:
    /// After every save, but those that its own listeners make.
    Event<> onSave;

    /// A cached file is read at once. A known save type keeps its first location. One that only its
    /// case tells from a known one raises an ArgumentError.
    void InitSave(NameKey saveType, SaveLocation location);
    void InitSaveType(NameKey saveType, SaveLocation location) { InitSave(saveType, location); }

    template <class T>
    void Save(NameKey saveType, const std::string& key, const T& value, bool flush = false) {
        FileOf(saveType).Save(key, value);
        if (flush) Flush(saveType);
        TellSaved();
    }

    /// T's default when the key is not there: null, where T is a shared pointer or an optional.
    template <class T>
    T Load(NameKey saveType, std::string_view key) {
        return FileOf(saveType).Load<T>(key);
    }
    std::string LoadString(NameKey saveType, std::string_view key) {
        return Load<std::string>(saveType, key);
    }

    bool KeyExist(NameKey saveType, std::string_view key) { return FileOf(saveType).Contains(key); }
    void DeleteKey(NameKey saveType, std::string_view key) { FileOf(saveType).Erase(key); }
    /// With its cached copy. Does nothing for an unknown save type.
    void DeleteFile(NameKey saveType);
    void Flush(NameKey saveType) { FileOf(saveType).Flush(); }

private:
    SaveFile& FileOf(NameKey saveType);
    /// A listener that saves, such as one that notes the time of the last save, would otherwise
    /// be told of its own save without end.
    void TellSaved();

    TextMap<SaveFile> saveDic_;
    bool isTellingSaved_ = false;
};

/// Shorthand for the manager.
namespace SaveMgr {

inline Core::AsyncProcess Init(Core::AsyncProcess process) {
    return SaveManager::Instance().Init(process);
}
inline void InitSave(NameKey saveType, SaveLocation location) {
    SaveManager::Instance().InitSave(saveType, location);
}
inline void InitSaveType(NameKey saveType, SaveLocation location) {
    InitSave(saveType, location);
}
inline void Flush(NameKey saveType) {
    SaveManager::Instance().Flush(saveType);
}
inline void DeleteKey(NameKey saveType, std::string_view key) {
    SaveManager::Instance().DeleteKey(saveType, key);
}
inline bool KeyExist(NameKey saveType, std::string_view key) {
    return SaveManager::Instance().KeyExist(saveType, key);
}

template <class T>
void Save(NameKey saveType, const std::string& key, const T& value, bool flush = false) {
    SaveManager::Instance().Save(saveType, key, value, flush);
}

template <class T>
T Load(NameKey saveType, std::string_view key) {
    return SaveManager::Instance().Load<T>(saveType, key);
}

}  // namespace SaveMgr

/// An object that is saved whole.
template <class T>
class ISavable {
public:
    virtual ~ISavable() = default;

    virtual std::string saveType() const = 0;
    virtual std::string saveKey() const = 0;
    virtual void Save(bool isFlush = false) = 0;
    virtual void Flush() = 0;
};

/// Saves the described fields of T, which derives from this, under T's short name.
template <class T>
class SaveBase : public ISavable<T> {
public:
    std::string saveKey() const override { return TypeOf<T>().name; }
    void Save(bool isFlush = false) override {
        SaveMgr::Save(this->saveType(), saveKey(), static_cast<const T&>(*this), isFlush);
    }
    void Flush() override { SaveMgr::Flush(this->saveType()); }
};

}  // namespace Orvane::DataKit
