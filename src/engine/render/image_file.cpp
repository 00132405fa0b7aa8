// PNG files through SDL2_image, converted to RGBA bytes.
#include "engine/render/image_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

// Moves RGBA pixels between files and tightly packed memory: whole images as PNG through SDL
// surfaces, and rectangles from raw pages. RawPage::Open checks the header and the file's exact
// size and keeps only the path and dimensions, so it must succeed before Read can. Read opens the
// file again on each call, checks the size once more and copies the rows out of a temporary
// mapping.
bool LoadPng(const std::filesystem::path& file, ImagePixels& out, std::string* error) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) {
    if (error) *error = IMG_GetError();
    return false;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    if (error) *error = SDL_GetError();
    return false;
  }
  out.width = rgba->w;
  out.height = rgba->h;
  const size_t row = static_cast<size_t>(rgba->w) * 4;
  out.rgba.resize(row * rgba->h);
  SDL_LockSurface(rgba);
  // Row by row, because a surface's pitch may be larger than width * 4 while the output has no
  // padding.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(out.rgba.data() + row * y, static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(rgba->pitch) * y, row);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

bool SavePng(const std::filesystem::path& file, const ImagePixels& image) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  const size_t row = static_cast<size_t>(image.width) * 4;
  for (int y = 0; y < image.height; ++y)
    std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(s->pitch) * y, image.rgba.data() + row * y, row);
  // IMG_SavePNG returns 0 on success.
  const bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

namespace {

constexpr char kRawMagic[8] = {'H', 'F', 'R', 'G', 'B', 'A', '1', '\n'};
// 8 bytes of magic, then 4 of width and 4 of height; pixels start right after.
constexpr size_t kRawHeader = 16;
constexpr int kRawMaxSide = 1 << 15;  // pixels: larger is a damaged header, not a page

/// Closes its descriptor when it goes.
struct Fd {
  // Negative when open failed, and then there is nothing to close.
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// Built byte by byte, so the host's own byte order doesn't matter: 0, 2, 0, 0 gives 512.
uint32_t LittleEndian32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

/// Reads exactly `n` bytes at `offset` (a file that shrank since it was checked fails here).
bool ReadAt(int fd, void* into, size_t n, off_t offset) {
  auto* p = static_cast<char*>(into);
  while (n > 0) {
    const ssize_t got = ::pread(fd, p, n, offset);
    // A signal interrupted the call before anything was read, so the same read is tried again.
    if (got < 0 && errno == EINTR) continue;
    // Zero is the end of the file: fewer than `n` bytes were there.
    if (got <= 0) return false;
    p += got;
    n -= static_cast<size_t>(got);
    offset += got;
  }
  return true;
}

}  // namespace

bool RawPage::Open(const std::filesystem::path& file, std::string* error) {
  // Zeroed dimensions make Read refuse every rectangle after a failed Open, even if an earlier one
  // had succeeded.
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    width_ = height_ = 0;
    return false;
  };
  Fd f{::open(file.c_str(), O_RDONLY | O_CLOEXEC)};
  if (f.fd < 0) return fail(std::strerror(errno));
  unsigned char header[kRawHeader];
  if (!ReadAt(f.fd, header, sizeof header, 0) || std::memcmp(header, kRawMagic, sizeof kRawMagic) != 0)
    return fail("not a raw page (no HFRGBA1 header)");
  const uint32_t w = LittleEndian32(header + 8), h = LittleEndian32(header + 12);
  if (w == 0 || h == 0 || w > kRawMaxSide || h > kRawMaxSide) return fail("raw page of " + std::to_string(w) + " x " + std::to_string(h) + " pixels");
  const off_t size = ::lseek(f.fd, 0, SEEK_END);
  // A 2 x 3 page must be exactly 16 + 2 * 3 * 4 = 40 bytes; longer files are refused as well as
  // shorter ones.
  const auto want = static_cast<off_t>(kRawHeader + static_cast<size_t>(w) * h * 4);
  if (size != want)
    return fail("raw page of " + std::to_string(size) + " bytes, " + std::to_string(want) + " expected for " +
                std::to_string(w) + " x " + std::to_string(h));
  file_ = file;
  width_ = static_cast<int>(w);
  height_ = static_cast<int>(h);
  return true;
}

bool RawPage::Read(int x, int y, int w, int h, ImagePixels& out, std::string* error) const {
  if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width_ || y + h > height_) {
    if (error) *error = "rectangle outside the raw page";
    return false;
  }
  Fd f{::open(file_.c_str(), O_RDONLY | O_CLOEXEC)};
  if (f.fd < 0) {
    if (error) *error = std::strerror(errno);
    return false;
  }
  struct stat st{};
  // Touching mapped pages that lie past the end of the file raises SIGBUS rather than returning an
  // error, so the size is compared before mapping.
  if (::fstat(f.fd, &st) != 0 ||
      st.st_size != static_cast<off_t>(kRawHeader + static_cast<size_t>(width_) * height_ * 4)) {
    if (error) *error = "raw page changed since it was opened";
    return false;
  }
  // The rows' span of the file mapped for the copy and unmapped after it, so what was read is not
  // kept in this process (the system's file cache keeps it for the next picture of the page).
  const size_t pageBytes = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  const size_t first = kRawHeader + static_cast<size_t>(y) * width_ * 4 + static_cast<size_t>(x) * 4;
  // One past the last byte needed. On a page 100 wide, 5 x 3 pixels at (10, 2) run from 16 + 800 +
  // 40 = 856 to 16 + 415 * 4 = 1676.
  const size_t last = kRawHeader + (static_cast<size_t>(y + h - 1) * width_ + x + w) * 4;
  // mmap takes only offsets that are multiples of the page size, so the start is rounded down:
  // with 4096-byte pages, 5000 becomes 4096 and the pixels begin 904 bytes into the mapping.
  const size_t start = first / pageBytes * pageBytes;
  void* mapped = ::mmap(nullptr, last - start, PROT_READ, MAP_PRIVATE, f.fd, static_cast<off_t>(start));
  if (mapped == MAP_FAILED) {
    if (error) *error = std::strerror(errno);
    return false;
  }
  ::madvise(mapped, last - start, MADV_SEQUENTIAL);
  const size_t row = static_cast<size_t>(w) * 4;
  out.width = w;
  out.height = h;
  out.rgba.resize(row * static_cast<size_t>(h));
  const auto* base = static_cast<const uint8_t*>(mapped) + (first - start);
  // The source steps by the full page width, the output by the rectangle's.
  for (int r = 0; r < h; ++r) std::memcpy(out.rgba.data() + row * r, base + static_cast<size_t>(r) * width_ * 4, row);
  ::munmap(mapped, last - start);
  return true;
}

}  // namespace eng
