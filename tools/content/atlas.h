// Atlas pages (PNG) and the manifest that tells the renderer where each picture is.
#pragma once

#include <string>
#include <vector>

#include "content/packer.h"
#include "content/picture.h"

namespace content {

struct AtlasMember {
  std::string name;  // path under content/ without extension, e.g. "Images/Prop/101"
  const Raster* raster = nullptr;
  Pivot pivot = kDefaultPivot;  // fraction of the SVG's own size
  double ppu = kDefaultPpu;
};

struct AtlasFiles {
  std::vector<std::string> page_png;  // page i is written as <atlas>_<i>.png
  std::string manifest_json;          // written as <atlas>.json
};

// Members must be sorted by name (the manifest lists them in that order). Throws
// std::invalid_argument from the packer when a picture is too big for a page.
AtlasFiles build_atlas(const std::string& atlas, const std::vector<AtlasMember>& members, const PackOptions& options);

std::string page_file_name(const std::string& atlas, std::size_t page);

constexpr int kManifestFormat = 1;

}  // namespace content
