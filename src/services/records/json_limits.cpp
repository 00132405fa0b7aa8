// Nesting depth of JSON text, counted without parsing so no depth reaches a recursive step.
#include "services/records/json_limits.h"

namespace game::json_limits {

static_assert(kMaxDepth == 64, "kTooDeepMessage names the limit");

bool TooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    switch (c) {
      case '"': inString = true; break;
      case '[':
      case '{':
        if (++depth > kMaxDepth) return true;
        break;
      case ']':
      case '}':
        if (depth > 0) --depth;
        break;
      default: break;
    }
  }
  return false;
}

}  // namespace game::json_limits
