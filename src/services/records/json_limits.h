// Limits on JSON that comes from outside (the save file, the tables, the server's frames),
// checked on the text before anything parses, copies or prints it.
#pragma once

#include <string_view>

namespace game::json_limits {

/// Deepest nesting of lists and objects accepted. A save or a table is a few levels deep; the
/// parsed tree is copied and printed recursively, so a deeper text could overflow the stack.
inline constexpr int kMaxDepth = 64;

/// True when `text` nests lists and objects deeper than kMaxDepth. Brackets inside strings do
/// not count; the text need not be valid JSON (the parser judges that afterwards).
bool TooDeep(std::string_view text);

/// The reason given for a text that is TooDeep.
inline constexpr const char* kTooDeepMessage = "lists and objects nested more than 64 levels deep";

}  // namespace game::json_limits
