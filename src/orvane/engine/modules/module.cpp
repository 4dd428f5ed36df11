#include "orvane/engine/modules/module.h"

#include <cerrno>
#include <cstring>
#include <deque>

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include "orvane/base/lifetime/immortal.h"
#include "orvane/base/reflection/type_name.h"
#include "orvane/base/text/format.h"
#include "orvane/engine/modules/module_stamp.h"

namespace Orvane {
namespace {

struct Modules {
    std::deque<Module> loaded;
    Module* loading = nullptr;
};

/// Gives the descriptor of a nameless file that holds `bytes`.
int CopyToMemoryFile(const std::string& name, std::string_view bytes) {
    const int file = memfd_create(name.c_str(), MFD_CLOEXEC);
    while (file >= 0 && !bytes.empty()) {
        const auto written = write(file, bytes.data(), bytes.size());
        if (written < 0) break;
        bytes.remove_prefix(written);
    }
    if (file >= 0 && bytes.empty()) return file;

    const std::string reason = std::strerror(errno);
    if (file >= 0) close(file);
    throw IoError(Format("The module {0} cannot be put in memory: {1}", name, reason));
}

}  // namespace

const Module& Module::Load(std::string_view bytes) {
    const auto stamp = ModuleStamp::Read(bytes);
    // The linker would say only that the file cannot be opened.
    if (stamp.machine != ModuleStamp::HostMachine()) {
        throw FormatError(Format("The module {0} was built for {1} processors, and this one is {2}",
                                 stamp.assembly, ModuleStamp::MachineName(stamp.machine),
                                 ModuleStamp::MachineName(ModuleStamp::HostMachine())));
    }
    if (stamp.frameworkVersion != ModuleStamp::HostVersion()) {
        throw FormatError(Format("The module {0} was built for Orvane {1}, but this is Orvane {2}",
                                 stamp.assembly, stamp.frameworkVersion,
                                 ModuleStamp::HostVersion()));
    }
    auto& modules = Immortal<Modules>();
    if (std::ranges::count(modules.loaded, stamp.assembly, &Module::name) > 0) {
        throw InvalidOperationError(Format("The module {0} is loaded already", stamp.assembly));
    }

    Module module;
    module.name_ = stamp.assembly;
    // The file stays open: the linker knows a library by its path, and would answer with this one
    // when a later module got the same descriptor.
    const int file = CopyToMemoryFile(module.name_, bytes);
    auto* const outer = std::exchange(modules.loading, &module);
    const bool isLinked = dlopen(Format("/proc/self/fd/{0}", file).c_str(), RTLD_NOW | RTLD_LOCAL);
    modules.loading = outer;
    if (!isLinked) {
        close(file);
        throw FormatError(Format("The module {0} cannot be linked: {1}", module.name_, dlerror()));
    }
    return modules.loaded.emplace_back(std::move(module));
}

Action<> Module::GetMethod(std::string_view typeName, std::string_view methodName) const {
    const auto type = methodsByType_.find(typeName);
    if (type == methodsByType_.end()) {
        throw MissingKeyError(Format("The module {0} exports no type {1}", name_, typeName));
    }
    const auto method = type->second.find(methodName);
    if (method == type->second.end()) {
        throw MissingKeyError(
            Format("The module {0} exports no method {1} of {2}", name_, methodName, typeName));
    }
    return method->second;
}

bool Module::Export(const std::type_info& type, const char* methodName, void (*method)()) {
    auto* module = Immortal<Modules>().loading;
    if (module) module->methodsByType_[FullNameOf(type)][methodName] = method;
    return module != nullptr;
}

}  // namespace Orvane
