// The one exception type of the content build: its message already names the file at fault.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace content {

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "<file>: <what>" (or "<file>:<line>: <what>" when the line is known, 1-based).
inline ContentError error_in(const std::filesystem::path& file, const std::string& what, int line = 0) {
  std::string where = file.string();
  if (line > 0) where += ":" + std::to_string(line);
  return ContentError(where + ": " + what);
}

}  // namespace content
