#include "orvane/engine/modules/module_stamp.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <elf.h>

#include "orvane/base/errors.h"
#include "orvane/base/text/format.h"

namespace Orvane {
namespace {

/// Holds the version and the assembly, each ended by a zero. See cmake/module_stamp.cpp.
constexpr std::string_view stampSection = ".orvane.module";

std::string_view Slice(std::string_view bytes, std::uint64_t offset, std::uint64_t size) {
    if (offset > bytes.size() || size > bytes.size() - offset) {
        throw FormatError("The module is cut short");
    }
    return bytes.substr(offset, size);
}

template <class Record>
Record RecordAt(std::string_view bytes, std::uint64_t offset) {
    Record record;
    std::memcpy(&record, Slice(bytes, offset, sizeof record).data(), sizeof record);
    return record;
}

std::string_view TextAt(std::string_view table, std::size_t offset) {
    return Slice(table, offset, table.find('\0', offset) - offset);
}

struct Machine {
    std::uint16_t number;
    std::string_view name;
};

constexpr Machine knownMachines[] = {
    {EM_AARCH64, "arm64"}, {EM_ARM, "32-bit ARM"}, {EM_X86_64, "x86-64"},
    {EM_386, "x86"},       {EM_RISCV, "RISC-V"},   {EM_LOONGARCH, "LoongArch"},
};

}  // namespace

ModuleStamp ModuleStamp::Read(std::string_view library) {
    if (!library.starts_with(ELFMAG) || Slice(library, EI_CLASS, 1)[0] != ELFCLASS64) {
        throw FormatError("The module is not a 64-bit shared library");
    }
    const auto header = RecordAt<Elf64_Ehdr>(library, 0);
    const auto sections = Slice(library, header.e_shoff, header.e_shnum * sizeof(Elf64_Shdr));
    const auto sectionAt = [&](std::size_t index) {
        return RecordAt<Elf64_Shdr>(sections, index * sizeof(Elf64_Shdr));
    };
    const auto contentOf = [&](const Elf64_Shdr& section) {
        return Slice(library, section.sh_offset, section.sh_size);
    };

    const auto names = contentOf(sectionAt(header.e_shstrndx));
    for (std::size_t index = 0; index < header.e_shnum; ++index) {
        const auto section = sectionAt(index);
        if (TextAt(names, section.sh_name) != stampSection) continue;
        const auto stamp = contentOf(section);
        const auto version = TextAt(stamp, 0);
        return {std::string(version), std::string(TextAt(stamp, version.size() + 1)),
                header.e_machine};
    }
    throw FormatError("The module was not built with orvane_add_module");
}

std::string_view ModuleStamp::HostVersion() {
    return ORVANE_VERSION;
}

std::uint16_t ModuleStamp::HostMachine() {
#if defined(__aarch64__)
    return EM_AARCH64;
#elif defined(__arm__)
    return EM_ARM;
#elif defined(__x86_64__)
    return EM_X86_64;
#elif defined(__i386__)
    return EM_386;
#elif defined(__riscv)
    return EM_RISCV;
#elif defined(__loongarch__)
    return EM_LOONGARCH;
#else
#error "The ELF machine of this processor is not known here"
#endif
}

std::string ModuleStamp::MachineName(std::uint16_t machine) {
    const auto* known = std::ranges::find(knownMachines, machine, &Machine::number);
    if (known == std::ranges::end(knownMachines)) return Format("ELF machine {0}", machine);
    return std::string(known->name);
}

}  // namespace Orvane
