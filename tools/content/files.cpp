// File helpers.
#include "content/files.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

#include "content/error.h"

namespace content {

// Reads and replaces whole files, manages scratch folders and lists the source tree. Both writers
// fill a temporary beside the target and rename it, taking names from unique_name, as TempDir
// does. Failed reads and writes throw an error naming the file, while cleanup ignores its own
// errors so that the first one is reported.
std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw error_in(file, std::string("cannot open: ") + std::strerror(errno));
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) throw error_in(file, "read failed");
  return std::move(bytes).str();
}

std::string unique_name(std::string_view prefix) {
  static std::atomic<unsigned> counter{0};
  // The random part keeps two machines sharing one cache folder (NFS home) apart.
  static const unsigned salt = std::random_device{}();
  std::string name(prefix);
  // Gives names like "job-4711-52011-0": process id, salt, counter. The counter separates threads,
  // the process id separates builds on one machine.
  name += std::to_string(::getpid()) + "-" + std::to_string(salt % 100000) + "-" + std::to_string(counter.fetch_add(1));
  return name;
}

void write_file_atomic(const fs::path& dest, std::string_view bytes) {
  fs::create_directories(dest.parent_path());
  // Same folder as the target, since a rename cannot cross filesystems. The leading dot makes
  // list_files skip leftovers.
  fs::path tmp = dest.parent_path() / unique_name("." + dest.filename().string() + ".tmp-");
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) throw error_in(dest, std::string("cannot write: ") + std::strerror(errno));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk may show only here; the check has to come after
    // it.
    out.close();
    if (!out) {
      std::error_code ignored;
      fs::remove(tmp, ignored);
      throw error_in(dest, "write failed (disk full?)");
    }
  }
  std::error_code ec;
  fs::rename(tmp, dest, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(tmp, ignored);
    throw error_in(dest, "cannot replace: " + ec.message());
  }
}

void copy_file_atomic(const fs::path& from, const fs::path& dest) {
  fs::create_directories(dest.parent_path());
  fs::path tmp = dest.parent_path() / unique_name("." + dest.filename().string() + ".tmp-");
  std::error_code ec;
  fs::copy_file(from, tmp, fs::copy_options::overwrite_existing, ec);
  // Renames only after a complete copy; either failure ends in the cleanup below.
  if (!ec) fs::rename(tmp, dest, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(tmp, ignored);
    throw error_in(dest, "cannot copy from " + from.string() + ": " + ec.message());
  }
}

TempDir::TempDir(const fs::path& parent) {
  fs::create_directories(parent);
  path_ = parent / unique_name("job-");
  fs::create_directory(path_);
}

TempDir::~TempDir() {
  // Empty after release or a move: the folder then belongs to someone else.
  if (path_.empty()) return;
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

// A moved-from path has an unspecified value, so it is cleared explicitly; otherwise two objects
// might delete one folder.
TempDir::TempDir(TempDir&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }

std::vector<fs::path> list_files(const fs::path& root) {
  std::vector<fs::path> out;
  if (!fs::is_directory(root)) return out;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const std::string name = it->path().filename().string();
    if (!name.empty() && name[0] == '.') {
      // Stops the iterator from entering the folder; continue alone would skip only the folder's
      // own name.
      if (it->is_directory()) it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file()) out.push_back(fs::relative(it->path(), root));
  }
  // Directory order is unspecified; sorting makes scan's choices, such as which clip came first,
  // repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace content
