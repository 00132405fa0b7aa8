/*
 * Finds and creates the folder for the player's files and replaces files in it whole. The folder
 * is held per run context behind a mutex, and is chosen at the first request unless one was set
 * before. Writing goes through a temporary file that is flushed and then renamed over the target,
 * and a relative name is first resolved against that folder.
 */
#include "engine/platform/data_folder.h"

#include "engine/core/log.h"
#include "engine/core/run_context.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>

namespace eng {
namespace fs = std::filesystem;
namespace {
/// The run context's: a fresh context uses the player's own folder until told otherwise.
struct Folder {
  std::mutex mutex;
  fs::path dir;
};
Folder& F() { return RunContext::Current().Part<Folder>(); }

fs::path DefaultDir() {
  // A variable that is set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "houndfall";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/houndfall";
  return fs::current_path() / "houndfall-data";
}
}  // namespace

void DataFolder::Set(fs::path dir) {
  Folder& f = F();
  std::lock_guard lock(f.mutex);
  f.dir = std::move(dir);
}

fs::path DataFolder::Path() {
  Folder& f = F();
  std::lock_guard lock(f.mutex);
  if (f.dir.empty()) f.dir = DefaultDir();
  std::error_code ec;
  fs::create_directories(f.dir, ec);
  // A failure is only logged and the path is returned anyway, so callers meet the error when they
  // open a file there.
  if (ec) log::Error("cannot create the data folder {}: {}", f.dir.string(), ec.message());
  return f.dir;
}

bool DataFolder::WriteAtomically(const fs::path& file, const std::string& bytes, std::string* error) {
  // An absolute path skips Path(), so its folder is not created here.
  const fs::path target = file.is_absolute() ? file : Path() / file;
  // Stays beside the target, because a rename can replace a file only within one file system.
  const fs::path temp = target.string() + ".tmp";
  auto fail = [&](const std::string& what) {
    // The text is built before the removal, which may change errno.
    if (error) *error = what + ": " + std::strerror(errno);
    std::error_code ec;
    fs::remove(temp, ec);
    return false;
  };
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return fail("cannot create " + temp.string());
  size_t written = 0;
  while (written < bytes.size()) {
    // write may take only part of the bytes, so the loop goes on from where it stopped.
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return fail("cannot write " + temp.string());
    }
    written += static_cast<size_t>(n);
  }
  // The contents must reach the disk before the rename, or a crash could leave the new name on an
  // incomplete file.
  if (::fsync(fd) != 0) {
    ::close(fd);
    return fail("cannot flush " + temp.string());
  }
  ::close(fd);
  if (::rename(temp.c_str(), target.c_str()) != 0) return fail("cannot replace " + target.string());
  // Make the rename itself durable.
  if (const int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace eng
