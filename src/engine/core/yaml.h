// Reading YAML content into the neutral document tree, keeping file and line of every node.
#pragma once

#include "engine/core/value.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

/// Throws LoadError naming `fileName` and the line on a syntax error or a repeated key.
Value ParseYaml(std::string_view text, const std::string& fileName);

/// Parses a file once per process (until it changes on disk); thread-safe. Throws LoadError.
std::shared_ptr<const Value> LoadYamlFile(const std::filesystem::path& file, const std::string& displayName);

}  // namespace eng
