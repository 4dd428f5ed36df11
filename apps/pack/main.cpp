#include <cstdlib>
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

#include "orvane/base/crypto/encoding.h"
#include "orvane/base/crypto/public_key.h"
#include "orvane/base/io/files.h"
#include "orvane/base/text/strings.h"
#include "orvane/base/text/utf8.h"
#include "orvane/content/builder/content_builder.h"
#include "orvane/content/builder/content_tree.h"
#include "orvane/core/security/file_protection_util.h"
#include "orvane/engine/host/settings.h"
#include "orvane/platform/pictures/picture_files.h"

namespace {

using namespace Orvane;
using Core::EncryptType;
namespace Protection = Core::FileProtectionUtil;

struct Arguments {
    AssetsKit::ContentBuild build;
    std::string settingsFile;
    std::string keyFile;
    std::string in;
    std::string out;
};

/// A pipe or a device would keep the run waiting.
const std::string& RequireFile(const std::string& path) {
    if (!std::filesystem::is_regular_file(path)) throw IoError(path + " is not a file");
    return path;
}

std::string ReadSigningKey(const std::string& keyFile) {
    std::string key(Strings::Trim(Files::Read(RequireFile(keyFile))));
    try {
        Ed25519::PublicKeyOf(Hex::Decode(key));
    } catch (const Error& error) {
        throw CryptoError(Format("{0} holds no signing key: {1}", keyFile, error.what()));
    }
    return key;
}

void Build(Arguments arguments) {
    Settings::Current() = Settings::Load(RequireFile(arguments.settingsFile));
    arguments.build.signingKey = ReadSigningKey(arguments.keyFile);
    arguments.build.inputFiles = {arguments.settingsFile, arguments.keyFile};
    if (!arguments.build.moduleFile.empty()) RequireFile(arguments.build.moduleFile);
    PictureFiles::Install();  // For the atlases.
    const auto manifest = arguments.build.Run();
    std::cout << Format("{0} {1}: {2} bundles\n", manifest.packageName, manifest.version,
                        manifest.bundles.size());
}

void MakeKey(const std::string& keyFile) {
    const auto keys = Ed25519::GenerateKeyPair();
    if (!Files::Create(keyFile, Hex::Encode(keys.privateKey) + "\n", 0600)) {
        throw IoError(keyFile + " exists, and the apps that trust it would accept no other key");
    }
    std::cout << Hex::Encode(keys.publicKey) << '\n';
}

/// From the environment, since other users of the machine can read a command line.
void TakePassPhrase() {
    const char* phrase = std::getenv("ORVANE_PASSPHRASE");
    if (!phrase || !*phrase) throw ArgumentError("ORVANE_PASSPHRASE is not set");
    Settings::Current().passPhrase = phrase;
}

void Protect(const std::string& in, const std::string& out) {
    TakePassPhrase();
    const auto json = AssetsKit::ContentTree::ReadJson(RequireFile(in));
    if (!Protection::EncryptAndWriteToFile(EncryptType::SHA256, json, out)) {
        throw IoError("Cannot write " + out);
    }
}

void Unprotect(const std::string& in, const std::string& out) {
    TakePassPhrase();
    const auto text = Utf8::FromFileBytes(Files::Read(RequireFile(in)));
    std::string json;
    try {
        json = Protection::DeEncrypt(EncryptType::SHA256, text);
    } catch (const Error& error) {
        throw FormatError(Format("{0}: {1}", in, error.what()));
    }
    Files::Replace(out, json);
}

void AddBuild(CLI::App& line, Arguments& arguments) {
    auto& command = *line.add_subcommand("build", "Turn content folders into a signed package");
    const auto option = [&](const char* name, const char* kind, std::string& value,
                            const char* help) {
        return command.add_option(name, value, help)->type_name(kind)->take_last();
    };
    auto& build = arguments.build;
    command.add_option("content", build.contentFolders, "Where they overlap, the later one wins")
        ->type_name("DIR")
        ->required();
    option("--settings", "FILE", arguments.settingsFile, "The app's settings.json")->required();
    option("--key", "FILE", arguments.keyFile, "The signing key")->required();
    option("--built-in", "DIR", build.builtInFolder, "Gets what ships in the app")->required();
    option("--server", "DIR", build.serverFolder, "Gets what the server serves")->required();
    option("--module", "FILE", build.moduleFile, "The game module");
    option("--platform", "NAME", build.platform, "PC unless given")
        ->check(CLI::IsMember({"PC", "Android", "IOS", "WebGL"}));
    option("--package-version", "TEXT", build.packageVersion, "Made from the content unless given");
    option("--latest-app-version", "TEXT", build.latestAppVersion, "The newest app in the store");
    command.add_option("--published", build.published, "Seconds since 1970; now unless given")
        ->type_name("SECONDS")
        ->check(CLI::PositiveNumber)
        ->take_last();
    command.callback([&] { Build(arguments); });
}

void AddCommands(CLI::App& line, Arguments& arguments) {
    AddBuild(line, arguments);

    auto& keygen = *line.add_subcommand("keygen", "Write a signing key, and print its public key");
    keygen.add_option("FILE", arguments.keyFile)->required();
    keygen.callback([&] { MakeKey(arguments.keyFile); });

    const auto addConversion = [&](const char* name, auto* convert, const char* help) {
        auto& command = *line.add_subcommand(name, help);
        command.add_option("IN", arguments.in)->required();
        command.add_option("OUT", arguments.out)->required();
        command.callback([&arguments, convert] { convert(arguments.in, arguments.out); });
    };
    addConversion("protect", &Protect, "Protect a JSON file under ORVANE_PASSPHRASE");
    addConversion("unprotect", &Unprotect, "Get the JSON back");
}

}  // namespace

int main(int argc, char** argv) try {
    Arguments arguments;
    CLI::App line("Builds the content of an app.", "orvane-pack");
    line.require_subcommand(1);
    AddCommands(line, arguments);
    try {
        line.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << line.help();
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "orvane-pack: " << error.what() << '\n';
    return EXIT_FAILURE;
}
