// For tools on a desktop. Each call blocks until the program has ended, and ignores its exit code.
// Arguments are one text, in which the caller quotes what holds blanks.
#pragma once

#include <string>
#include <vector>

namespace Orvane::Core {

namespace BatUtil {

/// Runs the file through the system shell, on this process's terminal; one without the execute bit
/// is read by /bin/sh. The shell reads `customArguments`, so never pass it text from outside. A
/// failure goes to standard output.
void Run(const std::string& batFilePath, const std::string& customArguments = {});

}  // namespace BatUtil

namespace PythonUtil {

/// Runs "python" from the search path, with no shell, and drops its output. Double quotes group
/// words, and \" is a quote itself. Raises an IoError when it cannot be started.
void RunPythonScript(const std::string& scriptPath, const std::string& arguments = {});
void RunPythonScript(const std::string& scriptPath, const std::vector<std::string>& arguments);

}  // namespace PythonUtil
}  // namespace Orvane::Core
