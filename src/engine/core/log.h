// The engine's log: plain text lines, with a count of errors so tools can fail on any.
#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace eng::log {

enum class Level { Debug, Info, Warn, Error };

void Write(Level level, std::string_view message);

template <class... A>
void Debug(fmt::format_string<A...> f, A&&... a) { Write(Level::Debug, fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) { Write(Level::Info, fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Warn(fmt::format_string<A...> f, A&&... a) { Write(Level::Warn, fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) { Write(Level::Error, fmt::format(f, std::forward<A>(a)...)); }

/// Errors logged since the process began (or since ResetErrorCount).
int ErrorCount();
void ResetErrorCount();
/// Lowest level written to the console (errors are always counted).
void SetConsoleLevel(Level level);

/// Writes every line from now on also to `file`, which holds this run alone: a log left by the
/// previous run is kept beside it as `file` + ".1" (replacing an older one). False, after
/// logging why, when the file cannot be opened; the console log goes on either way.
bool KeepFile(const std::filesystem::path& file);
/// Closes the file of KeepFile.
void CloseFile();

/// Receives every line while alive; tests use it to see what was logged.
class Capture {
 public:
  using Sink = std::function<void(Level, std::string_view)>;
  explicit Capture(Sink sink);
  Capture();  ///< Collects lines into `lines` and `errors`.
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  std::string lines;   ///< Every captured line, newline-terminated.
  std::string errors;  ///< Only the error lines.
  bool Contains(std::string_view text) const { return lines.find(text) != std::string::npos; }

 private:
  Sink sink_;
  Capture* previous_ = nullptr;
  friend void Write(Level, std::string_view);
};

}  // namespace eng::log
