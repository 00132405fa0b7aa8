// Atlas composition: copy each raster into its page, extrude its edges into the padding.
#include "content/atlas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "content/pool.h"

namespace content {

namespace {

struct SurfaceDestroy {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};

cairo_status_t append_png(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Copies the raster to (x, y) and repeats its outermost rows and columns `pad` pixels outwards,
// so that a linear filter sampling at the picture's edge reads the picture, not a neighbour.
void blit_extruded(std::uint32_t* page, int page_stride_px, const Raster& r, int x, int y, int pad) {
  for (int row = -pad; row < r.h + pad; ++row) {
    const int src_row = std::clamp(row, 0, r.h - 1);
    const std::uint32_t* src = &r.pixels[static_cast<std::size_t>(src_row) * static_cast<std::size_t>(r.w)];
    std::uint32_t* dst = page + static_cast<std::ptrdiff_t>(y + row) * page_stride_px + x;
    for (int c = -pad; c < 0; ++c) dst[c] = src[0];
    std::memcpy(dst, src, static_cast<std::size_t>(r.w) * 4);
    for (int c = r.w; c < r.w + pad; ++c) dst[c] = src[r.w - 1];
  }
}

// The page's premultiplied pixels as the raw file holds them: un-premultiplied as cairo does when
// it writes the PNG, so both files give the same bytes.
std::string encode_raw_page(const std::uint32_t* pixels, int stride_px, int w, int h) {
  std::string out(kRawPageHeader + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, '\0');
  std::memcpy(out.data(), kRawPageMagic, sizeof kRawPageMagic);
  for (int i = 0; i < 4; ++i) {
    out[8 + i] = static_cast<char>((static_cast<std::uint32_t>(w) >> (8 * i)) & 0xff);
    out[12 + i] = static_cast<char>((static_cast<std::uint32_t>(h) >> (8 * i)) & 0xff);
  }
  auto* dst = reinterpret_cast<unsigned char*>(out.data() + kRawPageHeader);
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * stride_px;
    for (int x = 0; x < w; ++x, dst += 4) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = p >> 24;
      if (a == 0) continue;  // all four bytes 0
      dst[0] = static_cast<unsigned char>((((p >> 16) & 0xff) * 255 + a / 2) / a);
      dst[1] = static_cast<unsigned char>((((p >> 8) & 0xff) * 255 + a / 2) / a);
      dst[2] = static_cast<unsigned char>(((p & 0xff) * 255 + a / 2) / a);
      dst[3] = static_cast<unsigned char>(a);
    }
  }
  return out;
}

double round6(double v) { return std::round(v * 1e6) / 1e6; }

}  // namespace

std::string page_file_name(const std::string& atlas, std::size_t page) {
  return atlas + "_" + std::to_string(page) + ".png";
}

std::string page_raw_file_name(const std::string& atlas, std::size_t page) {
  return atlas + "_" + std::to_string(page) + ".rgba";
}

AtlasFiles build_atlas(const std::string& atlas, const std::vector<AtlasMember>& members, const PackOptions& options) {
  std::vector<PackSize> sizes;
  sizes.reserve(members.size());
  for (const auto& m : members) sizes.push_back({m.raster->w, m.raster->h});
  const PackResult packed = pack(sizes, options);

  AtlasFiles files;
  nlohmann::ordered_json manifest;
  manifest["format"] = kManifestFormat;
  manifest["atlas"] = atlas;
  manifest["padding"] = options.padding;
  manifest["pages"] = nlohmann::ordered_json::array();
  manifest["pictures"] = nlohmann::ordered_json::array();

  // PNG encoding dominates re-packing a large atlas, so its pages are encoded side by side.
  files.page_png.resize(packed.pages.size());
  files.page_raw.resize(packed.pages.size());
  parallel_for(packed.pages.size(), 0, [&](std::size_t p) {
    const PackPage& page = packed.pages[p];
    std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, page.w, page.h));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
      throw std::runtime_error("out of memory for an atlas page");
    cairo_surface_flush(surface.get());
    auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    const int stride_px = cairo_image_surface_get_stride(surface.get()) / 4;
    std::memset(pixels, 0, static_cast<std::size_t>(stride_px) * static_cast<std::size_t>(page.h) * 4);
    for (std::size_t i = 0; i < members.size(); ++i) {
      if (packed.placements[i].page != static_cast<int>(p)) continue;
      blit_extruded(pixels, stride_px, *members[i].raster, packed.placements[i].x, packed.placements[i].y,
                    options.padding);
    }
    cairo_surface_mark_dirty(surface.get());
    if (cairo_surface_write_to_png_stream(surface.get(), append_png, &files.page_png[p]) != CAIRO_STATUS_SUCCESS) {
      throw std::runtime_error("cannot encode an atlas page as PNG");
    }
    files.page_raw[p] = encode_raw_page(pixels, stride_px, page.w, page.h);
  });
  for (std::size_t p = 0; p < packed.pages.size(); ++p) {
    manifest["pages"].push_back(
        {{"file", page_file_name(atlas, p)}, {"w", packed.pages[p].w}, {"h", packed.pages[p].h}});
  }

  for (std::size_t i = 0; i < members.size(); ++i) {
    const AtlasMember& m = members[i];
    const PackPlacement& at = packed.placements[i];
    // The pivot was given as a fraction of the SVG's size; the pixel box may be up to a pixel
    // larger (rounded up), so re-express it as a fraction of the box the renderer sees.
    const double px = m.pivot[0] * m.raster->exact_w / m.raster->w;
    const double py = m.pivot[1] * m.raster->exact_h / m.raster->h;
    manifest["pictures"].push_back({{"name", m.name},
                                    {"page", page_file_name(atlas, static_cast<std::size_t>(at.page))},
                                    {"x", at.x},
                                    {"y", at.y},
                                    {"w", m.raster->w},
                                    {"h", m.raster->h},
                                    {"pivot", {round6(px), round6(py)}},
                                    {"ppu", m.ppu}});
  }
  files.manifest_json = manifest.dump(2) + "\n";
  return files;
}

}  // namespace content
