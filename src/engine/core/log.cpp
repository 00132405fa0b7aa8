#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <mutex>

namespace eng::log {
namespace {
std::atomic<int> g_errors{0};
std::atomic<int> g_console_level{static_cast<int>(Level::Info)};
std::mutex g_mutex;
Capture* g_capture = nullptr;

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
    g_capture->sink_(level, message);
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

Capture::Capture(Sink sink) : sink_(std::move(sink)) {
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
