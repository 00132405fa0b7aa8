/*
 * Sends each log line to up to three places: the innermost live Capture, the file opened by
 * KeepFile, and the console on stderr. Write is the single way in, and g_mutex guards the capture
 * pointer and the file logger, so both can be swapped while other threads log. Only the console is
 * filtered by level.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <mutex>

namespace eng::log {
namespace {
std::atomic<int> g_errors{0};
std::atomic<int> g_console_level{static_cast<int>(Level::Info)};
std::mutex g_mutex;
Capture* g_capture = nullptr;
std::shared_ptr<spdlog::logger> g_file;  // guarded by g_mutex

// Created on first use. Its own level lets everything through, because Write has already filtered
// by g_console_level.
spdlog::logger& Console() {
  static auto logger = [] {
    auto l = spdlog::stderr_color_mt("houndfall");
    l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    l->set_level(spdlog::level::debug);
    return l;
  }();
  return *logger;
}
}  // namespace

void Write(Level level, std::string_view message) {
  if (level == Level::Error) ++g_errors;
  std::lock_guard lock(g_mutex);
  if (g_capture) {
    // The sink runs with g_mutex held and the mutex is not recursive, so a sink must not log.
    g_capture->sink_(level, message);
  }
  if (g_file) {
    switch (level) {
      case Level::Debug: g_file->debug("{}", message); break;
      case Level::Info: g_file->info("{}", message); break;
      case Level::Warn: g_file->warn("{}", message); break;
      case Level::Error: g_file->error("{}", message); break;
    }
  }
  if (static_cast<int>(level) < g_console_level.load()) return;
  switch (level) {
    case Level::Debug: Console().debug("{}", message); break;
    case Level::Info: Console().info("{}", message); break;
    case Level::Warn: Console().warn("{}", message); break;
    case Level::Error: Console().error("{}", message); break;
  }
}

int ErrorCount() { return g_errors.load(); }
void ResetErrorCount() { g_errors = 0; }
void SetConsoleLevel(Level level) { g_console_level = static_cast<int>(level); }

bool KeepFile(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  std::string problem;
  bool opened = false;
  {
    std::lock_guard lock(g_mutex);
    // An earlier file is closed before anything is renamed or reopened.
    g_file.reset();
    std::error_code ec;
    if (fs::exists(file, ec)) {
      fs::path previous = file;
      previous += ".1";
      fs::rename(file, previous, ec);
      if (ec) problem = fmt::format("cannot keep the previous log as {}: {}", previous.string(), ec.message());
    }
    // Made for the owner alone before spdlog opens it (the log tells what the player did).
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    // The descriptor only served to create the file with its mode; spdlog opens it again by name.
    if (fd >= 0) ::close(fd);
    constexpr auto kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;
    // The mode given to open applies only to a file it creates, so one that was already there is
    // restricted here.
    fs::permissions(file, kOwnerOnly, fs::perm_options::replace, ec);
    if (fs::path previous = file; fs::exists(previous += ".1", ec)) fs::permissions(previous, kOwnerOnly, fs::perm_options::replace, ec);
    try {
      // Each line is flushed at once: the log of a run that crashed is the one a player sends us.
      g_file = std::make_shared<spdlog::logger>(
          "houndfall-file", std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string(), true));
      g_file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
      g_file->set_level(spdlog::level::debug);
      g_file->flush_on(spdlog::level::debug);
    } catch (const spdlog::spdlog_ex& e) {
      g_file.reset();
      problem = fmt::format("cannot write the log file {}: {}", file.string(), e.what());
    }
    opened = g_file != nullptr;
  }
  // Written after the lock is released, since Write takes the same mutex. If the file did open,
  // the warning lands in it too.
  if (!problem.empty()) Write(Level::Warn, problem);
  return opened;
}

void CloseFile() {
  std::lock_guard lock(g_mutex);
  g_file.reset();
}

Capture::Capture(Sink sink) : sink_(std::move(sink)) {
  // Captures nest like a stack: the newest receives the lines and the one before resumes when it
  // ends, so they must be destroyed in reverse order of creation.
  std::lock_guard lock(g_mutex);
  previous_ = g_capture;
  g_capture = this;
}

Capture::Capture()
    : Capture([this](Level level, std::string_view m) {
        lines.append(m).push_back('\n');
        if (level == Level::Error) errors.append(m).push_back('\n');
      }) {}

Capture::~Capture() {
  std::lock_guard lock(g_mutex);
  g_capture = previous_;
}

}  // namespace eng::log
