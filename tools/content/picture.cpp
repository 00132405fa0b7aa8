// Pictures.
#include "content/picture.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <yaml-cpp/yaml.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <locale>
#include <memory>
#include <sstream>

#include "content/error.h"

namespace content {

namespace {

// Draws SVG pictures to pixels with librsvg on a cairo surface, reads the pivot from the root
// element, and parses the atlas settings. The pivot comes from a small text scan of its own, so
// svg_pivot needs no librsvg handle. Rasters also convert to and from a flat byte string, for
// which encode_raster and decode_raster must agree on every offset. The small deleter types let
// unique_ptr release the C libraries' objects on each way out, exceptions included.
struct GObjectUnref {
  void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
struct SurfaceDestroy {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDestroy {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};

constexpr int kMaxEdge = 16384;  // px; anything bigger is a unit mistake, not a picture

// Frees the error it is given, so call it once per GError. Trailing newlines and spaces are
// dropped because the text goes into a longer message.
std::string take_message(GError* error) {
  std::string message = error ? error->message : "unknown error";
  if (error) g_error_free(error);
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  return message;
}

// Points at the first character after the root element's name, or npos.
std::size_t find_root_svg(std::string_view text) {
  std::size_t i = 0;
  while ((i = text.find('<', i)) != std::string_view::npos) {
    // Tested before the general "<!" case, since a comment may contain '>' or even a whole tag
    // before its real end.
    if (text.compare(i, 4, "<!--") == 0) {
      i = text.find("-->", i);
      if (i == std::string_view::npos) return i;
      i += 3;
    } else if (text.compare(i, 2, "<?") == 0 || text.compare(i, 2, "<!") == 0) {
      i = text.find('>', i);
      if (i == std::string_view::npos) return i;
      ++i;
    } else {
      // The first element is the root. Accept a namespace prefix such as <svg:svg.
      std::size_t name_end = i + 1;
      while (name_end < text.size() && !std::isspace(static_cast<unsigned char>(text[name_end])) &&
             text[name_end] != '>' && text[name_end] != '/')
        ++name_end;
      std::string_view name = text.substr(i + 1, name_end - i - 1);
      // The length test demands at least one character of prefix before ":svg".
      if (name == "svg" || (name.size() > 4 && name.substr(name.size() - 4) == ":svg")) return name_end;
      return std::string_view::npos;
    }
  }
  return std::string_view::npos;
}

// Steps through the name and value pairs, jumping from each closing quote to the next name, so
// text inside another attribute's value is not mistaken for the wanted name. The end of the tag
// and broken syntax both give nullopt. The value comes back raw, with character entities
// undecoded.
std::optional<std::string> root_attribute(std::string_view text, std::string_view wanted) {
  std::size_t i = find_root_svg(text);
  if (i == std::string_view::npos) return std::nullopt;
  for (;;) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i >= text.size() || text[i] == '>' || text[i] == '/') return std::nullopt;
    std::size_t eq = text.find('=', i);
    if (eq == std::string_view::npos) return std::nullopt;
    std::string_view name = text.substr(i, eq - i);
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
    std::size_t q = eq + 1;
    while (q < text.size() && std::isspace(static_cast<unsigned char>(text[q]))) ++q;
    if (q >= text.size() || (text[q] != '"' && text[q] != '\'')) return std::nullopt;
    // The closing quote must be of the same kind as the opening one, so a double-quoted value may
    // contain an apostrophe.
    std::size_t close = text.find(text[q], q + 1);
    if (close == std::string_view::npos) return std::nullopt;
    if (name == wanted) return std::string(text.substr(q + 1, close - q - 1));
    i = close + 1;
  }
}

// Commas count as spaces, so "0.5,1" and "0.5 1" both give {0.5, 1}, while a third word makes it
// fail. `out` is written only on success.
bool parse_pivot_text(const std::string& value, Pivot& out) {
  std::string spaced = value;
  for (char& c : spaced)
    if (c == ',') c = ' ';
  std::istringstream in(spaced);
  // Keeps '.' as the decimal point whatever the program's global locale is.
  in.imbue(std::locale::classic());
  double x, y;
  if (!(in >> x >> y)) return false;
  std::string rest;
  if (in >> rest) return false;
  if (!(x >= 0 && x <= 1 && y >= 0 && y <= 1)) return false;
  out = {x, y};
  return true;
}

}  // namespace

// Both versions are asked of the loaded libraries, not taken from header macros, so a library
// upgrade changes the string without a rebuild.
std::string rasteriser_version() {
  return "librsvg " + std::to_string(rsvg_major_version) + "." + std::to_string(rsvg_minor_version) + "." +
         std::to_string(rsvg_micro_version) + ", cairo " + cairo_version_string();
}

Raster rasterise_svg(std::string_view svg, double ppu, const fs::path& file) {
  GError* error = nullptr;
  // From memory with no base file: a picture cannot pull in other files, so its bytes alone
  // decide how it looks (and its cache key covers everything).
  std::unique_ptr<RsvgHandle, GObjectUnref> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  if (!handle) throw error_in(file, "not a readable SVG: " + take_message(error));
  rsvg_handle_set_dpi(handle.get(), 96.0);  // so that a unitless (px) length is one unit

  double units_w = 0, units_h = 0;
  // This fails for sizes that have no fixed pixel value, such as percentages; the viewBox then
  // supplies the units.
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &units_w, &units_h)) {
    gboolean has_w = FALSE, has_h = FALSE, has_box = FALSE;
    RsvgLength lw, lh;
    RsvgRectangle box;
    rsvg_handle_get_intrinsic_dimensions(handle.get(), &has_w, &lw, &has_h, &lh, &has_box, &box);
    if (!has_box) throw error_in(file, "has no size: give the <svg> a viewBox, or width and height");
    units_w = box.width;
    units_h = box.height;
  }
  if (!(units_w > 0 && units_h > 0)) throw error_in(file, "has an empty size");

  Raster r;
  r.exact_w = units_w * ppu;
  r.exact_h = units_h * ppu;
  // A hair below a whole pixel is a rounding error, not a pixel of content.
  r.w = static_cast<int>(std::ceil(r.exact_w - 1e-6));
  // A height of 10.2 units at 4 px per unit is 40.8 and becomes 41, while 40.0000001 stays 40.
  r.h = static_cast<int>(std::ceil(r.exact_h - 1e-6));
  // Checked before the surface is created, so an oversized picture is reported with its dimensions
  // and not as a failed allocation.
  if (r.w > kMaxEdge || r.h > kMaxEdge) {
    throw error_in(file, "would be " + std::to_string(r.w) + "x" + std::to_string(r.h) + " px at " +
                             std::to_string(ppu) + " px per unit; check its size and units");
  }
  // A size within the 1e-6 allowance rounds to 0, but decode_raster refuses a raster without at
  // least one pixel each way.
  r.w = std::max(r.w, 1);
  r.h = std::max(r.h, 1);

  std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, r.w, r.h));
  // Cairo reports failure through the surface's status and does not return null.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
    throw error_in(file, "out of memory for the picture");
  {
    std::unique_ptr<cairo_t, ContextDestroy> cr(cairo_create(surface.get()));
    // The exact size, not the rounded one: the scale stays exactly ppu and the spare fraction of a
    // pixel on the right and bottom stays transparent.
    RsvgRectangle viewport{0, 0, r.exact_w, r.exact_h};
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error)) {
      throw error_in(file, "cannot be drawn: " + take_message(error));
    }
  }
  // Cairo requires a flush before its pixel memory is read directly, as drawing may still be
  // pending.
  cairo_surface_flush(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  r.pixels.resize(static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h));
  for (int y = 0; y < r.h; ++y) {
    // Copied row by row because cairo's stride may be larger than w * 4, while Raster keeps its
    // rows packed.
    std::memcpy(&r.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(r.w)],
                data + static_cast<std::ptrdiff_t>(y) * stride, static_cast<std::size_t>(r.w) * 4);
  }
  return r;
}

std::optional<Pivot> svg_pivot(std::string_view svg, const fs::path& file) {
  auto value = root_attribute(svg, "data-pivot");
  if (!value) return std::nullopt;
  Pivot p;
  if (!parse_pivot_text(*value, p)) {
    throw error_in(file, "data-pivot=\"" + *value + "\" must be two numbers from 0 to 1, e.g. \"0.5 1\"");
  }
  return p;
}

// Cache format: "HFR1", w, h (int32), exact_w, exact_h (double), then the pixels; native byte
// order, because the cache never leaves the machine that wrote it.
std::string encode_raster(const Raster& r) {
  std::string out("HFR1");
  auto put = [&out](const void* p, std::size_t n) { out.append(static_cast<const char*>(p), n); };
  // Fixed-width copies, so each takes the 4 bytes that decode_raster expects.
  const std::int32_t w = r.w, h = r.h;
  put(&w, 4);
  put(&h, 4);
  put(&r.exact_w, 8);
  put(&r.exact_h, 8);
  put(r.pixels.data(), r.pixels.size() * 4);
  return out;
}

Raster decode_raster(std::string_view bytes, const fs::path& file) {
  constexpr std::size_t header = 4 + 4 + 4 + 8 + 8;
  if (bytes.size() < header || bytes.substr(0, 4) != "HFR1") throw error_in(file, "damaged cache entry");
  Raster r;
  std::int32_t w, h;
  // Copied out with memcpy because the fields may not be aligned for their types within the
  // string.
  std::memcpy(&w, bytes.data() + 4, 4);
  std::memcpy(&h, bytes.data() + 8, 4);
  std::memcpy(&r.exact_w, bytes.data() + 12, 8);
  std::memcpy(&r.exact_h, bytes.data() + 20, 8);
  // The size must match exactly: a 2x3 raster takes 28 + 2 * 3 * 4 = 52 bytes, so a truncated
  // entry is refused before pixels are allocated. The signs are tested first, since a negative
  // value would turn huge as size_t.
  if (w <= 0 || h <= 0 || bytes.size() != header + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) {
    throw error_in(file, "damaged cache entry");
  }
  r.w = w;
  r.h = h;
  r.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  std::memcpy(r.pixels.data(), bytes.data() + header, r.pixels.size() * 4);
  return r;
}

// An empty document leaves both settings unset. An unknown key is an error, so a misspelt setting
// is reported and not silently ignored.
AtlasSettings parse_atlas_settings(std::string_view yaml, const fs::path& file) {
  AtlasSettings s;
  YAML::Node root;
  try {
    root = YAML::Load(std::string(yaml));
  } catch (const YAML::Exception& e) {
    // YAML marks count lines from 0, hence the + 1 here and below.
    throw error_in(file, e.msg, e.mark.line + 1);
  }
  if (!root || root.IsNull()) return s;
  if (!root.IsMap()) throw error_in(file, "must be a mapping (ppu: ..., pivot: [x, y])");
  for (const auto& entry : root) {
    if (!entry.first.IsScalar()) throw error_in(file, "setting names are plain words", entry.first.Mark().line + 1);
    const std::string key = entry.first.Scalar();
    const YAML::Node& v = entry.second;
    const int line = v.Mark().line + 1;
    try {
      if (key == "ppu") {
        const double ppu = v.as<double>();
        // Written as a negated range so that a NaN, for which every comparison is false, is
        // refused too; the pivot check does the same.
        if (!(ppu > 0 && ppu <= 64)) throw error_in(file, "ppu must be above 0 and at most 64 (pixels per unit)", line);
        s.ppu = ppu;
      } else if (key == "pivot") {
        if (!v.IsSequence() || v.size() != 2) throw error_in(file, "pivot must be [x, y]", line);
        const Pivot p{v[0].as<double>(), v[1].as<double>()};
        if (!(p[0] >= 0 && p[0] <= 1 && p[1] >= 0 && p[1] <= 1))
          throw error_in(file, "pivot values must be from 0 to 1", line);
        s.pivot = p;
      } else {
        throw error_in(file, "unknown setting '" + key + "' (known: ppu, pivot)", entry.first.Mark().line + 1);
      }
    } catch (const YAML::Exception&) {
      throw error_in(file, "'" + key + "' has a value of the wrong kind", line);
    }
  }
  return s;
}

}  // namespace content
