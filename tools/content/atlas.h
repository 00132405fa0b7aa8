// Atlas pages (PNG, and the same pixels raw for the game to read at memory speed) and the manifest
// that tells the renderer where each picture is.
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
  std::vector<std::string> page_raw;  // and as <atlas>_<i>.rgba (see kRawPageMagic)
  std::string manifest_json;          // written as <atlas>.json
};

// Members must be sorted by name (the manifest lists them in that order). Throws
// std::invalid_argument from the packer when a picture is too big for a page.
AtlasFiles build_atlas(const std::string& atlas, const std::vector<AtlasMember>& members, const PackOptions& options);

std::string page_file_name(const std::string& atlas, std::size_t page);
std::string page_raw_file_name(const std::string& atlas, std::size_t page);

// A raw page: these 8 bytes, its width and height (32 bits each, little-endian), then its pixels
// as the PNG holds them: R, G, B, A bytes (straight alpha), rows from the top.
constexpr char kRawPageMagic[8] = {'H', 'F', 'R', 'G', 'B', 'A', '1', '\n'};
constexpr std::size_t kRawPageHeader = 16;

constexpr int kManifestFormat = 1;

}  // namespace content
