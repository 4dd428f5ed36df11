/*
 * Loads test modules from the bytes of their shared libraries and checks what passes between them
 * and the host: the ScoreKeeper singleton, registered types, thrown errors and log lines. Loading
 * First a second time is an error, so each test needs to begin with First not yet loaded. The
 * scores build on one another, so the order of the calls counts.
 */
#include "orvane/engine/modules/module.h"

#include <cstring>

#include <elf.h>

#include "orvane/base/io/files.h"
#include "orvane/base/reflection/registry.h"
#include "orvane/engine/modules/module_stamp.h"
#include "orvane/engine/modules/type_metadata.h"

#include "engine/modules/score_keeper.h"
#include "support/expect_error.h"
#include "support/log_capture.h"

namespace Orvane::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string BytesOf(const std::string& module) {
    return Files::Read(ORVANE_TEST_MODULES "/" + module + ".so");
}

TEST(Module, RunsFromItsBytesAndSharesTheHostsManagersAndTypes) {
    ScoreKeeper::Instance().score = 40;
    const auto& module = Module::Load(BytesOf("first_module"));
    EXPECT_EQ(module.name(), "First");
    module.GetMethod("Game.GameEntry", "Run")();

    EXPECT_EQ(ScoreKeeper::Instance().score, 41);
    EXPECT_EQ(ScoreKeeper::Instance().lastAward.As<Award>().points, 1);
    EXPECT_TRUE(TypeRegistry::Find("Game.Medal,First")->Create().As<Award>());
    EXPECT_ERROR(module.GetMethod("Game.GameEntry", "Fail")(), RangeError, "from the module");

    EXPECT_ERROR(module.GetMethod("Game.Nothing", "Run"), MissingKeyError, "no type Game.Nothing");
    EXPECT_ERROR(module.GetMethod("Game.GameEntry", "Walk"), MissingKeyError, "no method Walk");
    EXPECT_ERROR(Module::Load(BytesOf("first_module")), InvalidOperationError, "loaded already");

    // Both modules have a Game.GameEntry, and each finds its own: First's Run took the score from
    // 40 to 41, and this one adds 2 to make 43.
    Module::Load(BytesOf("second_module")).GetMethod("Game.GameEntry", "Run")();
    EXPECT_EQ(ScoreKeeper::Instance().score, 43);
}

TEST(Module, IsRefusedBeforeAnyOfItsCodeRuns) {
    const auto good = BytesOf("first_module");
    // Overwrites only as many bytes as `to` has, at each place where `from` stands, so the length
    // and every offset in the library stay as they were. With "x" for `to`, just the first
    // character of the version changes.
    const auto patched = [&](const std::string& from, const std::string& to) {
        auto bytes = good;
        for (auto at = bytes.find(from); at != bytes.npos; at = bytes.find(from, at + 1)) {
            bytes.replace(at, to.size(), to);
        }
        return bytes;
    };
    auto foreign = good;
    const std::uint16_t riscv = EM_RISCV;
    std::memcpy(&foreign[offsetof(Elf64_Ehdr, e_machine)], &riscv, sizeof riscv);
    const std::pair<std::string, const char*> cases[] = {
        {"", "not a 64-bit shared library"},
        {good.substr(0, good.size() / 2), "cut short"},
        {patched(".orvane.module", ".other"), "not built with orvane_add_module"},
        {patched(std::string(ModuleStamp::HostVersion()) + '\0' + "First", "x"), "for Orvane x"},
        {patched("liborvane.so", "libabsent.so"), "cannot be linked"},
        {foreign, "The module First was built for RISC-V processors, and this one is "},
    };
    // The module logs a line from a static initializer, so an empty log after the refusals shows
    // that not even that has run. The good load below shows that the capture would have heard it.
    const LogCapture log;
    for (const auto& [bytes, message] : cases) {
        EXPECT_ERROR(Module::Load(bytes), FormatError, message);
    }
    EXPECT_THAT(log.lines(), IsEmpty());

    Module::Load(good);
    EXPECT_THAT(log.lines(), ElementsAre("First is starting"));
}

TEST(TypeMetadata, IsCheckedAgainstTheRunningProgramAndRecorded) {
    Module::Load(BytesOf("first_module"));
    using enum MetadataMode;
    const std::string more = R"({"assembly":"First","types":["Game.Medal","Game.Cup"]})";
    // The order counts. Exact refuses Game.Cup, which First has not registered, and must record
    // nothing, or the Superset step after it would give AlreadyLoaded instead of Ok.
    const std::tuple<std::string, MetadataMode, MetadataResult> steps[] = {
        {"", Superset, MetadataResult::Unreadable},
        {R"({"assembly":"Nowhere"})", Superset, MetadataResult::UnknownAssembly},
        {more, Exact, MetadataResult::UnknownType},
        {more, Superset, MetadataResult::Ok},
        {R"({"assembly":"First"})", Superset, MetadataResult::AlreadyLoaded},
    };
    for (const auto& [bytes, mode, result] : steps) {
        EXPECT_EQ(TypeMetadata::Load(bytes, mode), result) << bytes;
    }
    EXPECT_THAT(TypeMetadata::Find("First")->types, ElementsAre("Game.Medal", "Game.Cup"));
    EXPECT_FALSE(TypeMetadata::Find("Nowhere"));
}

}  // namespace
}  // namespace Orvane::Testing
