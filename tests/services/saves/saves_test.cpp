/*
 * Checks what saved values, tables and login records look like to a later run of the app.
 * InAnEarlierRun does its work in a separate process, so what the rest of a test finds has come
 * through files and not through memory. Save types have to be declared with InitSave before use,
 * and a cached type reaches its file only by a flush. Much of the rest covers refusals: unreadable
 * files, unsuitable names and text, and calls made from inside a save listener.
 */
#include <array>
#include <filesystem>
#include <functional>
#include <tuple>

#include <gmock/gmock.h>

#include "orvane/base/io/files.h"
#include "orvane/engine/host/application.h"
#include "orvane/engine/host/settings.h"
#include "orvane/services/saves/login_manager.h"

#include "support/earlier_run.h"
#include "support/expect_error.h"

namespace Orvane::DataKit {
namespace {

using Testing::InAnEarlierRun;
using namespace std::literals;

// The enumerator's name serves as the save type, so Slot::Hero and the string "Hero" reach the
// same data.
enum class Slot { Hero };
ORVANE_DESCRIBE_ENUM(Slot, Hero)

struct Purse : SaveBase<Purse> {
    // Decides which save type Purse::Save writes to. The key there is the type's own name,
    // "Purse".
    std::string saveType() const override { return "Hero"; }
    int coins = 0;
    ORVANE_DESCRIBE(Purse, (), (coins));
};

struct Quest : ITableItem<Quest> {
    int id = 0;
    int stars = 0;
    ORVANE_DESCRIBE(Quest, (), (id), (stars));
};

std::string HeroFile() {
    return Application::host().persistentFolder + "/Save/Hero.es3";
}

TEST(SaveManager, ACacheKeepsOnlyWhatWasFlushedAndAFileEverything) {
    InAnEarlierRun([] {
        SaveMgr::InitSaveType(Slot::Hero, SaveLocation::Cache);
        // Hero is already declared as a cache, and this second call does not change that:
        // "unflushed" would otherwise survive into the next run.
        SaveMgr::InitSave("Hero", SaveLocation::File);
        SaveMgr::InitSave("Options", SaveLocation::File);
        Purse purse;
        purse.coins = 12;
        // The argument asks for a flush, so the coins reach the file, while the value saved next
        // stays in memory.
        purse.Save(true);
        SaveMgr::Save(Slot::Hero, "unflushed", 5);
        EXPECT_EQ(SaveMgr::Load<int>("Hero", "unflushed"), 5);
        SaveMgr::Save("Options", "name", "a secret name");
    });
    // The new process has not declared any save type yet, so even Hero is unknown to it.
    EXPECT_THROW(SaveMgr::Flush("Hero"), MissingKeyError);
    SaveMgr::InitSave("Hero", SaveLocation::Cache);
    SaveMgr::InitSave("Options", SaveLocation::File);
    EXPECT_EQ(SaveMgr::Load<std::shared_ptr<Purse>>("Hero", "Purse")->coins, 12);
    // A missing key loads as the type's default value and does not throw.
    EXPECT_EQ(SaveMgr::Load<int>("Hero", "unflushed"), 0);
    EXPECT_EQ(SaveManager::Instance().LoadString("Options", "name"), "a secret name");
    EXPECT_ERROR(SaveMgr::Load<int>("Options", "name"), FormatError, "Options.es3, key \"name\"");
}

TEST(SaveManager, ADeletedFileDoesNotComeBackWithAFlush) {
    InAnEarlierRun([] {
        SaveMgr::InitSave("Hero", SaveLocation::Cache);
        SaveMgr::Save("Hero", "level", 9, true);
        SaveManager::Instance().DeleteFile("Hero");
        // The flush after the deletion must not write the cached level back into a new file.
        SaveMgr::Flush("Hero");
    });
    SaveMgr::InitSave("Hero", SaveLocation::Cache);
    EXPECT_FALSE(SaveMgr::KeyExist("Hero", "level"));
}

TEST(SaveManager, AFileThatCannotBeReadIsNamedAndNeverOverwritten) {
    // Written directly through SaveFile with the configured password, so that SaveMgr can read it
    // and the next check can try another password on it.
    SaveFile(HeroFile(), Settings::Current().savePassword, SaveLocation::File).Save("level", 9);
    const auto good = Files::Read(HeroFile());
    EXPECT_THROW(SaveFile(HeroFile(), "another password", SaveLocation::File).Open(), FormatError);

    SaveMgr::InitSave("Hero", SaveLocation::File);
    auto flipped = good;
    flipped[good.size() / 2] ^= 1;
    // One changed bit in the middle, a file cut off after 30 bytes, and an empty file. An empty
    // file counts as damaged too, not as a save without keys.
    for (const auto& bytes : {flipped, good.substr(0, 30), std::string()}) {
        Files::Replace(HeroFile(), bytes);
        EXPECT_ERROR(SaveMgr::Save("Hero", "level", 1, true), FormatError, HeroFile());
        // The damaged bytes stay as they were, so whatever could still be recovered from them is
        // not lost to a save.
        EXPECT_EQ(Files::Read(HeroFile()), bytes);
    }
    // Deleting the file is the way out: the same save type accepts values again.
    SaveManager::Instance().DeleteFile("Hero");
    EXPECT_NO_THROW(SaveMgr::Save("Hero", "level", 1));
}

TEST(SaveManager, RefusesASaveTypeThatIsNoPlainFileName) {
    // Each type, and how the error names it.
    const std::pair<std::string, std::string_view> types[] = {
        {"../Escaped", R"("../Escaped")"},
        {"../../../Outside", R"("../../../Outside")"},
        {"Slot\0one"s, R"("Slot\u0000one")"},
        {"", R"("")"},
        {"..", R"("..")"},
        {"Hero/Quests", R"("Hero/Quests")"},
        {"Hero\n", R"("Hero\n")"},
        {"Hero\x7f", "\"Hero\x7f\""},
    };
    for (const auto& [saveType, named] : types) {
        SCOPED_TRACE(named);
        EXPECT_ERROR(SaveMgr::InitSave(saveType, SaveLocation::File), ArgumentError, named);
        // A refused type stays undeclared, so saving to it fails as for a type never mentioned.
        EXPECT_THROW(SaveMgr::Save(saveType, "level", 1), MissingKeyError);
    }
    const auto persistent = std::filesystem::path(Application::host().persistentFolder);
    // "../Escaped" under the Save folder would resolve to this path, one level up. The folder
    // itself must not have been created either.
    EXPECT_FALSE(std::filesystem::exists(persistent / "Escaped.es3"));
    EXPECT_FALSE(std::filesystem::exists(persistent / "Save"));
}

TEST(SaveManager, RefusesASaveTypeThatOnlyItsCaseTellsFromAKnownOne) {
    // Where the file system ignores case, as a phone's shared storage does, both are one file.
    SaveMgr::InitSave("Hero", SaveLocation::Cache);
    SaveMgr::Save("Hero", "level", 3, true);
    for (const auto* saveType : {"hero", "HERO", "hErO"}) {
        EXPECT_ERROR(SaveMgr::InitSave(saveType, SaveLocation::File), ArgumentError, R"("Hero")");
        EXPECT_THROW(SaveMgr::Save(saveType, "level", 1), MissingKeyError);
    }
    // The exact name is still accepted a second time, and the value saved before the refusals is
    // intact.
    SaveMgr::InitSave("Hero", SaveLocation::File);
    EXPECT_EQ(SaveMgr::Load<int>("Hero", "level"), 3);
}

TEST(SaveManager, RefusesTextThatWouldNotComeBackAsItWasSaved) {
    const std::array saveTypes{"Hero", "Options"};
    InAnEarlierRun([&] {
        SaveMgr::InitSave("Hero", SaveLocation::Cache);
        SaveMgr::InitSave("Options", SaveLocation::File);
        for (const auto* saveType : saveTypes) {
            SCOPED_TRACE(saveType);
            // Bytes that cannot start a character, a lead byte with nothing after it, and the same
            // lead byte behind valid text.
            for (const auto* key : {"\xff\xfe", "\xc3", "caf\xc3"}) {
                EXPECT_ERROR(SaveMgr::Save(saveType, key, 1, true), ArgumentError, "not UTF-8");
            }
            EXPECT_ERROR(SaveMgr::Save(saveType, "name", "\xff", true), ArgumentError,
                         "key \"name\"");
            // One bad element refuses the whole list. The next run checks that the key "names"
            // does not exist at all.
            EXPECT_ERROR(SaveMgr::Save(saveType, "names", std::vector<std::string>{"é", "\xc3"}),
                         ArgumentError, "key \"names\"");
            // U+FFFD is a valid character in its own right, so it has to be accepted, although
            // decoders also use it to replace bad bytes.
            SaveMgr::Save(saveType, "name", "é\uFFFD", true);
        }
    });
    SaveMgr::InitSave("Hero", SaveLocation::Cache);
    SaveMgr::InitSave("Options", SaveLocation::File);
    for (const auto* saveType : saveTypes) {
        EXPECT_EQ(SaveManager::Instance().LoadString(saveType, "name"), "é\uFFFD");
        EXPECT_FALSE(SaveMgr::KeyExist(saveType, "names"));
        // Two replacement characters are what "\xff\xfe" would turn into if it were repaired and
        // saved instead of refused.
        EXPECT_FALSE(SaveMgr::KeyExist(saveType, "\xef\xbf\xbd\xef\xbf\xbd"));
    }
}

TEST(SaveManager, EachOperationFromASaveListenerHolds) {
    // What the listener does once, and the key "level" as it is afterwards.
    const std::vector<std::tuple<const char*, std::function<void()>, int>> cases = {
        {"Save", [] { SaveMgr::Save("Hero", "saves", 1, true); }, 9},
        {"Save the same key", [] { SaveMgr::Save("Hero", "level", 10); }, 10},
        {"DeleteKey", [] { SaveMgr::DeleteKey("Hero", "level"); }, 0},
        {"DeleteFile", [] { SaveManager::Instance().DeleteFile("Hero"); }, 0},
        {"InitSave", [] { SaveMgr::InitSave("Options", SaveLocation::File); }, 9},
        {"log in", [] { LoginManager::Instance().AddLoginCount(); }, 9},
    };
    SaveMgr::InitSave("Hero", SaveLocation::Cache);
    // The "log in" case adds to the login count, which needs the manager started.
    LoginManager::Instance().Init(Core::AsyncProcess());
    for (const auto& [operation, operate, level] : cases) {
        SCOPED_TRACE(operation);
        int told = 0;
        const Action<> listener = [&, operate = operate] {
            ++told;
            operate();
        };
        SaveManager::Instance().onSave.Add(listener);
        // Sets the level to 9 anew for each case, so a case that deleted it leaves nothing for the
        // next to trip over.
        SaveMgr::Save("Hero", "level", 9, true);
        SaveManager::Instance().onSave.Remove(listener);
        // Saving from inside the listener must not call the listener again, or the "Save" cases
        // would call themselves without end.
        EXPECT_EQ(told, 1);
        EXPECT_EQ(SaveMgr::Load<int>("Hero", "level"), level);
    }
}

TEST(Table, ChangesRowsInMemoryAndLoadsThemAsLastSaved) {
    auto& db = DBManager::InitDB(Slot::Hero, SaveLocation::Cache);
    // Unlike InitSave, a second InitDB of the same name is an error.
    EXPECT_THROW(DBManager::InitDB("Hero", SaveLocation::File), DuplicateKeyError);
    const auto quests = db.GetTable<Quest>();
    EXPECT_FALSE(quests->All());
    // Deleting the odd ids leaves rows 2 and 4. The update then sets the stars of row 4, but its
    // id stays 4 although 40 is given, as the checks after loading show.
    for (int id = 1; id <= 5; ++id) quests->Insert(std::make_shared<Quest>(Quest{.id = id}));
    quests->DeleteMult([](const Quest& quest) { return quest.id % 2 == 1; });
    quests->Update([](const Quest& quest) { return quest.id == 4; }, {{"id", 40}, {"stars", 3}});
    quests->Save(true);
    // Not followed by a save, so row 2 is gone in memory but present again once the table is
    // loaded.
    quests->Delete(quests->First());

    DBManager::ClearDB("Hero");
    const auto loaded = DBManager::GetDB("Hero")->GetTable<Quest>();
    // The table taken before ClearDB is emptied, so an old pointer does not go on showing stale
    // rows.
    EXPECT_TRUE(quests->items().empty());
    EXPECT_EQ((*loaded)[0]->id, 2);
    EXPECT_EQ(loaded->Last()->id, 4);
    EXPECT_EQ(loaded->Last()->stars, 3);
    EXPECT_THROW((*loaded)[2], RangeError);
    EXPECT_FALSE(loaded->WhereList([](const Quest& quest) { return quest.id == 1; }));
}

TEST(LoginManager, CountsWholeDaysAcrossRuns) {
    auto& logins = LoginManager::Instance();
    InAnEarlierRun([&] {
        logins.Init(Core::AsyncProcess());
        EXPECT_EQ(logins.GetLastLoginTime(), DateTime());
        logins.AddLoginCount();
        // Out of order, with 2 May given twice and 4 May again at a later hour, so that days have
        // to be counted and not calls.
        for (const auto date : {DateTime(2024, 5, 4), DateTime(2024, 5, 1), DateTime(2024, 5, 2),
                                DateTime(2024, 5, 2), DateTime(2024, 5, 4, 23)}) {
            logins.AddLoginDate(date);
        }
    });
    EXPECT_TRUE(logins.Init(Core::AsyncProcess()).IsDone());
    // AddLoginDate does not raise this count; the one AddLoginCount does.
    EXPECT_EQ(logins.GetTotalLoggedInCount(), 1);
    EXPECT_EQ(logins.GetTotalLoggedInDays(), 4);
    // 1 and 2 May adjoin, and the missing 3 May prevents a run of three.
    EXPECT_TRUE(logins.HasLoggedInConsecutiveDays(2));
    EXPECT_FALSE(logins.HasLoggedInConsecutiveDays(3));
    EXPECT_EQ(logins.GetLastLoginTime(), DateTime(2024, 5, 4, 23));
}

}  // namespace
}  // namespace Orvane::DataKit
