// posix_spawnp with a pipe for the child's output.
#include "content/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "content/error.h"

// Starts a child with posix_spawnp, drains its stdout and stderr through one pipe into a bounded
// buffer, then reaps it and turns its wait status into an exit code. run_checked adds a
// ContentError for a non-zero code. The parent must close its own write end before reading,
// because end-of-file arrives only when no write end is open.
extern char** environ;

namespace content {

namespace {

constexpr std::size_t kKeptOutput = 64 * 1024;  // bytes

struct SpawnActions {
  posix_spawn_file_actions_t actions;
  SpawnActions() { posix_spawn_file_actions_init(&actions); }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions); }
};

std::string tail(const std::string& text, std::size_t max) {
  if (text.size() <= max) return text;
  return "..." + text.substr(text.size() - max);
}

}  // namespace

ProcessResult run_process(const std::vector<std::string>& argv) {
  if (argv.empty()) throw ContentError("run_process: empty argument vector");
  // O_CLOEXEC: children spawned by other threads at the same time must not inherit the write
  // end, or this reader would never see end-of-file.
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) throw ContentError(std::string("pipe: ") + std::strerror(errno));

  SpawnActions fa;
  posix_spawn_file_actions_addopen(&fa.actions, 0, "/dev/null", O_RDONLY, 0);
  // dup2 copies lack the close-on-exec flag, so descriptors 1 and 2 survive the exec while the
  // originals close.
  posix_spawn_file_actions_adddup2(&fa.actions, pipe_fds[1], 1);
  posix_spawn_file_actions_adddup2(&fa.actions, pipe_fds[1], 2);

  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  pid_t pid = 0;
  const int spawn_error = ::posix_spawnp(&pid, args[0], &fa.actions, nullptr, args.data(), environ);
  ::close(pipe_fds[1]);
  // posix_spawnp returns the error number instead of setting errno.
  if (spawn_error != 0) {
    ::close(pipe_fds[0]);
    throw ContentError("cannot run '" + argv[0] + "': " + std::strerror(spawn_error) +
                       " (is it installed? see scripts/packages.txt)");
  }

  ProcessResult result;
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(pipe_fds[0], buffer, sizeof buffer);
    if (n > 0) {
      result.output.append(buffer, static_cast<std::size_t>(n));
      // Trimming only past 128 KiB, back to 64 KiB, avoids copying the whole tail on every read.
      if (result.output.size() > 2 * kKeptOutput)
        result.output = result.output.substr(result.output.size() - kKeptOutput);
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  ::close(pipe_fds[0]);
  if (result.output.size() > kKeptOutput) result.output = result.output.substr(result.output.size() - kKeptOutput);

  // Wait only after end-of-file: a child with more output than the pipe holds would block on its
  // write and never exit.
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) throw ContentError(std::string("waitpid: ") + std::strerror(errno));
  }
  if (WIFEXITED(status)) {
    result.exit_code = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    // For example, SIGKILL (9) gives 137.
    result.exit_code = 128 + WTERMSIG(status);
  }
  return result;
}

ProcessResult run_checked(const std::vector<std::string>& argv, const std::string& what) {
  ProcessResult result = run_process(argv);
  if (result.exit_code != 0) {
    throw ContentError(what + ": " + argv[0] + " failed (exit " + std::to_string(result.exit_code) +
                       "): " + tail(result.output, 2000));
  }
  return result;
}

}  // namespace content
