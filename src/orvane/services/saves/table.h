#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "orvane/services/saves/database.h"

namespace Orvane::DataKit {

/// Base of a row type: a record whose described fields are stored.
template <class T>
struct ITableItem {};

/// All rows of one type, in the order inserted, stored as one value under the type's short name.
/// Rows are shared: a caller may keep one, change it and save the table. Changes stay in memory
/// until Save. Main thread only.
template <class T>
class DataTable : public ITable {
public:
    using Row = std::shared_ptr<T>;
    using Rows = std::vector<Row>;
    using Predicate = std::function<bool(const T&)>;

    const std::string& dbName() const override { return dbName_; }
    const std::string& tableName() const override { return TypeOf<T>().name; }
    SaveLocation location() const override { return location_; }
    const Rows& items() const { return items_; }

    void Init(Database& db) override {
        dbName_ = db.name();
        location_ = db.location();
        items_ = Load().value_or(Rows());
        std::erase(items_, nullptr);
    }

    /// What is stored, if anything.
    std::optional<Rows> Load() const {
        return SaveMgr::Load<std::optional<Rows>>(dbName_, tableName());
    }
    void Save(bool isFlush = false) const { Save(items_, isFlush); }
    /// Stores these instead, and leaves the rows in memory as they are.
    void Save(const Rows& dataList, bool isFlush = false) const {
        SaveMgr::Save(dbName_, tableName(), dataList, isFlush);
    }
    void Flush() const { SaveMgr::Flush(dbName_); }

    /// Raises a RangeError.
    Row operator[](int index) const {
        if (index >= 0 && index < std::ssize(items_)) return items_[index];
        throw RangeError(Format("The table {0} has no row {1}", tableName(), index));
    }

    // With nothing to give, all of these give nothing, not an empty list.
    Row First() const { return items_.empty() ? nullptr : items_.front(); }
    Row Last() const { return items_.empty() ? nullptr : items_.back(); }
    std::optional<Rows> All() const {
        return items_.empty() ? std::nullopt : std::optional(items_);
    }
    Row Where(const Predicate& predicate) const {
        const auto row =
            std::ranges::find_if(items_, [&](const Row& row) { return predicate(*row); });
        return row == items_.end() ? nullptr : *row;
    }
    std::optional<Rows> WhereList(const Predicate& predicate) const {
        Rows rows;
        std::ranges::copy_if(items_, std::back_inserter(rows),
                             [&](const Row& row) { return predicate(*row); });
        return rows.empty() ? std::nullopt : std::optional(std::move(rows));
    }

    // Null rows are ignored.
    void Insert(Row value) {
        if (value) items_.push_back(std::move(value));
    }
    void InsertAll(Rows values) {
        for (auto& value : values) Insert(std::move(value));
    }
    void Delete(Row value) {
        if (const auto row = std::ranges::find(items_, value); row != items_.end())
            items_.erase(row);
    }
    void Delete(Rows values) {
        for (const auto& value : values) Delete(value);
    }
    /// The first that matches.
    void Delete(const Predicate& predicate) { Delete(Where(predicate)); }
    void DeleteMult(const Predicate& predicate) {
        std::erase_if(items_, [&](const Row& row) { return predicate(*row); });
    }
    void DeleteAll() { items_.clear(); }
    void Clear() override { DeleteAll(); }

    /// Sets properties of the first row that matches. A name that is no settable property, such as
    /// that of a plain field, changes nothing.
    void Update(const Predicate& predicate, const ValueMap& dic) {
        const auto row = Where(predicate);
        if (!row) return;
        for (const auto& [name, value] : dic) {
            const auto* property = TypeOf<T>().FindProperty(name);
            if (property && property->set) property->set(row.get(), value);
        }
    }
    void Update(const Predicate& predicate, std::string argName, Value value) {
        Update(predicate, ValueMap{{std::move(argName), std::move(value)}});
    }

private:
    std::string dbName_;
    SaveLocation location_ = SaveLocation::File;
    Rows items_;
};

template <class T>
class Table final : public DataTable<T> {};

}  // namespace Orvane::DataKit
