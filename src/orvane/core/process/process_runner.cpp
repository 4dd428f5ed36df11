#include "orvane/core/process/process_runner.h"

#include <cerrno>
#include <filesystem>
#include <iostream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "orvane/base/errors.h"
#include "orvane/base/io/descriptor.h"
#include "orvane/base/text/strings.h"
#include "orvane/engine/host/log.h"

namespace Orvane::Core {
namespace {

enum class Output { Shown, Dropped };

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    bool isQuoted = false;
    bool isInWord = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!isQuoted && (text[at] == ' ' || text[at] == '\t')) {
            isInWord = false;
            continue;
        }
        if (!std::exchange(isInWord, true)) words.emplace_back();
        if (text[at] == '"') {
            isQuoted = !isQuoted;
        } else {
            if (text.substr(at).starts_with("\\\"")) ++at;
            words.back() += text[at];
        }
    }
    return words;
}

void RunToEnd(std::vector<std::string> words, Output output) {
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (auto& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output == Output::Dropped) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        errno = error;
        RaiseSystemError("start", words[0]);
    }
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) continue;
}

}  // namespace

void BatUtil::Run(const std::string& batFilePath, const std::string& customArguments) try {
    if (access(batFilePath.c_str(), R_OK) != 0) RaiseSystemError("start", batFilePath);
    // As $0 the path is never read as shell text. A script that may not be run itself is read by
    // a shell of its own.
    const auto* program = access(batFilePath.c_str(), X_OK) == 0 ? "\"$0\" " : "/bin/sh \"$0\" ";
    RunToEnd({"/bin/sh", "-c", program + customArguments, std::filesystem::absolute(batFilePath)},
             Output::Shown);
} catch (const std::exception& error) {
    std::cout << "运行时出错: " << error.what() << '\n' << std::flush;
}

void PythonUtil::RunPythonScript(const std::string& scriptPath, const std::string& arguments) {
    RunToEnd(SplitWords("python " + scriptPath + " " + arguments), Output::Dropped);
    Log::Info("Python Script Done");
}

void PythonUtil::RunPythonScript(const std::string& scriptPath,
                                 const std::vector<std::string>& arguments) {
    RunPythonScript(scriptPath, Strings::Join(arguments, " "));
}

}  // namespace Orvane::Core
