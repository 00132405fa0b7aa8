// PNG files through SDL2_image, converted to RGBA bytes.
#include "engine/render/image_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace eng {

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
  const bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace eng
