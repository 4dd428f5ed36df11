#include "orvane/services/saves/database.h"

#include "orvane/base/lifetime/immortal.h"
#include "orvane/core/logging/log_util.h"

namespace Orvane::DataKit {
namespace {

struct Databases : OrderedMap<std::string, std::unique_ptr<Database>> {};

}  // namespace

Database::Database(std::string name, SaveLocation location)
    : name_(std::move(name)), location_(location) {
    SaveMgr::InitSave(name_, location_);
}

void Database::Clear() {
    for (const auto& [name, table] : tables_) table->Clear();
    tables_.clear();
}

Database& DBManager::InitDB(NameKey name, SaveLocation location) {
    return *Immortal<Databases>().Add(name.ToString(),
                                      std::make_unique<Database>(name.ToString(), location));
}

Database* DBManager::GetDB(NameKey name) {
    if (const auto* database = Immortal<Databases>().Find(name.view())) return database->get();
    Core::LogUtil::LogErrorFormat("DBManager", "数据库：{0} 没有初始化", name);
    return nullptr;
}

void DBManager::ClearDB(NameKey name) {
    if (const auto* database = Immortal<Databases>().Find(name.view())) (*database)->Clear();
}

}  // namespace Orvane::DataKit
