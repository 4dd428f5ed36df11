/*
 * Keeps the preferences as a map in memory and writes the whole map out as indented JSON. Getters
 * look values up through Get, while setters go through Set, which checks them and flags a change
 * only where the stored value differs. At the end of a frame with changes the store writes once,
 * through RetriedWrite, which also decides when a failed write is tried again. At shutdown Save
 * runs directly, outside that retry logic.
 */
#include "orvane/engine/storage/preferences.h"

#include <cmath>

#include "orvane/base/io/files.h"
#include "orvane/base/json/json.h"
#include "orvane/base/lifetime/immortal.h"
#include "orvane/base/text/utf8.h"
#include "orvane/engine/host/application.h"
#include "orvane/engine/host/engine.h"
#include "orvane/engine/host/log.h"
#include "orvane/engine/storage/retried_write.h"

namespace Orvane::Preferences {
namespace {

struct Store {
    Store() {
        try {
            // With no file, or one that raises a FormatError before the assignment, the map stays
            // empty and getters give their fallbacks.
            if (const auto text = Files::ReadIfExists(path)) values = Json::Read<ValueMap>(*text);
        } catch (const FormatError& error) {
            Files::Commit(path, path + ".damaged");
            Log::Error(Format("{0} is set aside as damaged: {1}", path, error.what()));
        }
        Engine::AddSystem(FrameStage::End, "Preferences", [this] {
            // The two flags differ after a failed write: isUnsaved stays true but changedInFrame
            // is false, so later frames wait for IsDue, unless a new change brings the next try
            // forward.
            if (changedInFrame || (isUnsaved && write.IsDue())) TrySave();
        });
        Engine::AddSystem(FrameStage::Shutdown, "Preferences", Save);
    }

    void NoteChange() { isUnsaved = changedInFrame = true; }

    void TrySave() {
        // Cleared before the try, or a failing write would run again in every frame.
        changedInFrame = false;
        write.Try(Save);
    }

    std::string path = Application::host().persistentFolder + "/preferences.json";
    ValueMap values;
    bool isUnsaved = false;
    bool changedInFrame = false;
    RetriedWrite write{"The preferences are kept, but not saved until a later try succeeds"};
};

template <class T>
T Get(std::string_view key, T fallback) {
    const auto* value = Immortal<Store>().values.Find(key);
    return value && value->Is<T>() ? value->As<T>() : fallback;
}

/// The file is JSON: a text that is not UTF-8 would come back changed, and a number that is not
/// finite as a text.
void Set(const std::string& key, const Value& value) {
    const auto* text = value.TryAs<std::string>();
    const auto* real = value.TryAs<double>();
    if (!Utf8::IsValid(key) || (text && !Utf8::IsValid(*text)) || (real && !std::isfinite(*real))) {
        throw ArgumentError(Format(
            "The preference {0} cannot be kept: its key or text is not UTF-8, or its number is "
            "not finite",
            Json::Dump(key)));
    }
    auto& store = Immortal<Store>();
    // The exchange stores the new value and returns the old one, so setting 5 over 5 causes no
    // write.
    if (std::exchange(store.values[key], value) != value) store.NoteChange();
}

}  // namespace

bool HasKey(std::string_view key) {
    return Immortal<Store>().values.contains(key);
}

void DeleteKey(std::string_view key) {
    if (auto& store = Immortal<Store>(); store.values.erase(key)) store.NoteChange();
}

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    // SetFloat stores a double, so the lookup must ask for a double too.
    return static_cast<float>(Get<double>(key, fallback));
}

std::string GetString(std::string_view key, std::string fallback) {
    return Get(key, std::move(fallback));
}

void SetInt(const std::string& key, int value) {
    Set(key, value);
}

void SetFloat(const std::string& key, float value) {
    Set(key, double{value});
}

void SetString(const std::string& key, std::string value) {
    Set(key, std::move(value));
}

void Save() {
    auto& store = Immortal<Store>();
    if (!store.isUnsaved) return;
    Files::CreateFolder(Application::host().persistentFolder);
    Files::Replace(store.path, Json::Dump(store.values, Json::Layout::Indented));
    // Reached only if the write did not throw, so a failed one leaves the changes marked as
    // unsaved.
    store.isUnsaved = false;
}

}  // namespace Orvane::Preferences
