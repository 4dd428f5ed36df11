#include "orvane/services/saves/save_manager.h"

#include <algorithm>

#include "orvane/base/io/files.h"
#include "orvane/base/json/json.h"
#include "orvane/base/lifetime/on_scope_exit.h"
#include "orvane/base/text/strings.h"
#include "orvane/engine/host/application.h"
#include "orvane/engine/host/settings.h"

namespace Orvane::DataKit {
namespace {

/// A save type is the name of one file in the save folder: a type that climbed out of it, or that
/// the system cut at a NUL, would write over another file.
void CheckIsFileName(std::string_view saveType) {
    const bool isPlain = std::ranges::none_of(
        saveType, [](unsigned char c) { return c < ' ' || c == 0x7F || c == '/'; });
    if (!isPlain || !Files::StaysInside(saveType)) {
        throw ArgumentError(
            Format("The save type {0} is no plain file name", Json::Dump(std::string(saveType))));
    }
}

}  // namespace

void SaveManager::InitSave(NameKey saveType, SaveLocation location) {
    CheckIsFileName(saveType.view());
    // Where the file system ignores case, as a phone's shared storage does, the two would write
    // over each other's file.
    const auto sameFile = std::ranges::find_if(saveDic_, [&](const auto& entry) {
        return Strings::EqualsIgnoringCase(entry.first, saveType.view());
    });
    if (sameFile != saveDic_.end() && sameFile->first != saveType.view()) {
        throw ArgumentError(Format("The save type {0} differs only in case from {1}",
                                   Json::Dump(saveType.ToString()), Json::Dump(sameFile->first)));
    }
    const auto path =
        Application::host().persistentFolder + "/" + "Save/" + saveType.ToString() + ".es3";
    // Known before it is read, so that a damaged file can still be deleted.
    const auto [entry, isNew] =
        saveDic_.try_emplace(saveType.ToString(), path, Settings::Current().savePassword, location);
    if (isNew && location == SaveLocation::Cache) entry->second.Open();
}

void SaveManager::DeleteFile(NameKey saveType) {
    if (saveDic_.contains(saveType.view())) FileOf(saveType).Delete();
}

void SaveManager::TellSaved() {
    if (isTellingSaved_) return;
    isTellingSaved_ = true;
    const OnScopeExit told([this] { isTellingSaved_ = false; });
    onSave();
}

SaveFile& SaveManager::FileOf(NameKey saveType) {
    const auto entry = saveDic_.find(saveType.view());
    if (entry != saveDic_.end()) return entry->second;
    throw MissingKeyError(Format("The save type \"{0}\" was not initialised", saveType));
}

}  // namespace Orvane::DataKit
