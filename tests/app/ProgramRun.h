#pragma once

// Runs the built program (AW_PROGRAM) as a user would, from a shell, and keeps what it printed.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace ProgramTesting {

struct ProgramResult {
    int exitCode = -1; ///< -1 when the program did not exit normally
    std::string out;
    std::string err;
};

/// `arg` quoted for the shell.
inline std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Runs the program with `args`; its output goes through files in `scratch`.
inline ProgramResult RunProgram(const std::vector<std::string>& args, const std::filesystem::path& scratch) {
    std::string command = Quote(AW_PROGRAM);
    for (const std::string& arg : args)
        command += " " + Quote(arg);
    const auto out = scratch / "stdout.txt", err = scratch / "stderr.txt";
    command += " >" + Quote(out.string()) + " 2>" + Quote(err.string());
    const int status = std::system(command.c_str());
    ProgramResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadFile(out);
    result.err = ReadFile(err);
    return result;
}

} // namespace ProgramTesting
