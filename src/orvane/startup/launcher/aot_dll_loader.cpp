#include "orvane/startup/launcher/aot_dll_loader.h"

#include "orvane/base/text/strings.h"
#include "orvane/base/text/utf8.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/engine/assets/built_in.h"
#include "orvane/engine/host/application.h"
#include "orvane/engine/modules/type_metadata.h"

namespace Game {

using namespace Orvane;

namespace {

Task<std::optional<std::string>> ReadMetadataFile(std::string name) {
    try {
        co_return co_await BuiltIn::Read(Application::host().builtInFolder + "/AOTDlls/" + name);
    } catch (const Error& error) {
        Log::Warning(Format("Type metadata is missing: {0}", error.what()));
        co_return std::nullopt;
    }
}

}  // namespace

ORVANE_REGISTER(AOTDLLLoader);

Routine AOTDLLLoader::InitDll() {
    const auto list = ReadMetadataFile("AOTDLL.txt");
    co_yield list;
    const auto bytes = list.Get();
    if (!bytes) co_return;
    const auto names = Utf8::FromFileBytes(*bytes);
    for (const auto& name : Strings::Split(names, "#")) co_yield LoadDll(name);
}

Routine AOTDLLLoader::LoadDll(std::string dll) {
    constexpr auto mode = MetadataMode::Superset;
    const auto file = ReadMetadataFile(dll + ".bytes");
    co_yield file;
    const auto result = TypeMetadata::Load(file.Get().value_or(""), mode);
    Core::LogUtil::LogFormat("AOTDLLLoader", "读取AOTAssembly:{0}.mode:{1} ret:{2}", dll, mode,
                             result);
}

}  // namespace Game
