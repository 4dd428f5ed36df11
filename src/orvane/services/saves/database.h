#pragma once

#include <memory>
#include <string>

#include "orvane/services/saves/save_manager.h"

namespace Orvane::DataKit {

class Database;

template <class T>
class Table;

class ITable {
public:
    virtual ~ITable() = default;

    virtual const std::string& dbName() const = 0;
    virtual const std::string& tableName() const = 0;
    virtual SaveLocation location() const = 0;
    virtual void Init(Database& db) = 0;
    /// In memory only.
    virtual void Clear() = 0;
};

/// One save type, holding a table for each row type. Include "table.h". Main thread only.
class Database {
public:
    /// Initialises the save type.
    Database(std::string name, SaveLocation location);

    const std::string& name() const { return name_; }
    SaveLocation location() const { return location_; }

    /// Loaded at its first use. Null when another row type of the same short name has the place.
    template <class T>
    std::shared_ptr<Table<T>> GetTable() {
        const auto* known = tables_.Find(TypeOf<T>().name);
        return known ? std::dynamic_pointer_cast<Table<T>>(*known) : InitTable<T>();
    }

    /// Empties and forgets the tables, and writes nothing: the next GetTable loads the rows again,
    /// while a table that is still held stays empty, and would overwrite them at its next save.
    void Clear();
    void Flush() { SaveMgr::Flush(name_); }

private:
    template <class T>
    std::shared_ptr<Table<T>> InitTable() {
        auto table = std::make_shared<Table<T>>();
        table->Init(*this);
        tables_.Add(table->tableName(), table);
        return table;
    }

    std::string name_;
    SaveLocation location_;
    OrderedMap<std::string, std::shared_ptr<ITable>> tables_;
};

/// The open databases, which live until the process ends. A name is a text or an enumerator.
namespace DBManager {

/// Raises a DuplicateKeyError for a name that is open.
Database& InitDB(NameKey name, SaveLocation location);
/// Logs an error and gives null for a name that is not.
Database* GetDB(NameKey name);
void ClearDB(NameKey name);

}  // namespace DBManager
}  // namespace Orvane::DataKit
