// Runs an external program from an argument vector (never through a shell) and collects its output.
#pragma once

#include <string>
#include <vector>

namespace content {

struct ProcessResult {
  int exit_code = 0;   // the program's exit status; 128 + signal number if a signal ended it
  std::string output;  // stdout and stderr, interleaved as written (at most the last 64 KiB)
};

// argv[0] is looked up in PATH. Standard input is /dev/null. Throws ContentError when the
// program cannot be started at all (for example, it is not installed).
ProcessResult run_process(const std::vector<std::string>& argv);

// Runs and throws ContentError "<what>: <program> failed (exit N): <output tail>" on a non-zero exit.
ProcessResult run_checked(const std::vector<std::string>& argv, const std::string& what);

}  // namespace content
