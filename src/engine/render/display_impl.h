// The SDL side of a display (inside engine/render only): the renderer, its targets, uploaded
// textures and the calls the frame is drawn with.
#pragma once

#include "engine/core/math.h"
#include "engine/render/light_pixels.h"
#include "engine/render/soft_blit.h"

#include <SDL.h>

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Texture;
struct Picture;

enum class Target { Screen, Lit, LightMap };

class DisplayImpl {
 public:
  static constexpr int kLightMapDivisor = 2;  ///< The light map has half the window's pixels a side.

  DisplayImpl(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer);
  ~DisplayImpl();

  int width() const;
  int height() const;
  bool headless() const { return window_ == nullptr; }
  /// Whether SDL draws in software (always when headless): its triangles need soft::AddQuad.
  bool software() const { return software_; }
  /// Whether pictures drawn onto the screen go by the display's own copies (DrawPicture), which
  /// overwrite every pixel of an opaque one.
  bool CopiesOnScreen() const;
  /// Where DrawPicture and DrawTurnedPicture write while set: a layer of the screen's size instead
  /// of the screen (nullptr: the screen again).
  void SetPictureLayer(const soft::Frame32* layer) { layer_ = layer; }
  /// Lays `layer` (premultiplied, the screen's size) over the screen within `box`; false when the
  /// screen's pixels cannot be written.
  bool LayOver(const soft::Frame32& layer, const soft::PixelRect& box);
  /// A lit run's own layer laid over the screen within `box` as SDL lays its lit target over
  /// (CompositeLit): where its blend of premultiplied pixels is missing, by plain alpha, which
  /// takes a translucent pixel's colour times its alpha once more (so the layer is changed).
  bool LayOverLit(const soft::Frame32& layer, const soft::PixelRect& box);
  /// A layer of the screen's size (premultiplied) times the light map within `area` (even edges),
  /// as MultiplyLitByLight does to the lit target; false when it cannot.
  bool MultiplyLayerByLight(const soft::Frame32& layer, const SDL_Rect& area);

  /// Makes sure the lit and light-map targets match the output size.
  bool PrepareTargets();
  void SetTarget(Target t);
  void Clear(Color c);
  /// Fills a rectangle (pixels from the top left) on the current target, replacing what is there.
  void Fill(const SDL_Rect& rect, Color c);
  void SetClip(const SDL_Rect* rect);
  /// Draws triangles on the current target.
  void Geometry(const Texture* texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                SDL_BlendMode blend);
  /// Draws an upright picture of `texture` 1:1 at its drawn size straight into the screen's pixels
  /// (soft_blit.h), within `clip`; false when it cannot (not in software, another target, a pixel
  /// layout it does not know), and the caller draws it through SDL.
  bool DrawPicture(const Texture& texture, const soft::PixelRect& dest, const soft::TexelMap& map,
                   const soft::PixelRect& clip, soft::CopyBlend blend, const std::array<uint8_t, 4>& tint);
  /// Draws a picture turned by any angle straight into the screen's pixels (soft_blit.h
  /// PictureCache::DrawTurned); false when it cannot, and the caller draws it through SDL.
  bool DrawTurnedPicture(const Texture& texture, const std::array<std::array<float, 2>, 4>& corners,
                         const std::array<std::array<float, 2>, 4>& texels,
                         const soft::PixelRect& clip, soft::CopyBlend blend, const std::array<uint8_t, 4>& tint);
  /// Fills a solid quad (soft_blit.h FillQuad, colour R, G, B, A) straight into the screen's pixels
  /// (or the picture layer); false when it cannot, and the caller draws it through SDL.
  bool FillQuad(const std::array<std::array<float, 2>, 4>& corners, const soft::PixelRect& clip, soft::CopyBlend blend,
                const std::array<uint8_t, 4>& color);
  /// Once a frame, before drawing: the picture cache drops what is old.
  void BeginFrame();
  /// What this display did since BeginFrame.
  struct Counts {
    soft::PictureCache::Counts pictures;
    int64_t uploadedBytes = 0;  ///< Texture pixels handed to SDL.
  };
  const Counts& counts() const { return counts_; }
  /// Draws a texture as a rectangle (pixels of the current target) tinted by `color`.
  void Copy(const Texture& texture, const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend);
  /// Starts the frame's light map at `ambient`: on the CPU when `cpu` and the display can (software,
  /// a screen of 32-bit B, G, R and alpha or padding bytes), then lamps come by AddGlow; else the
  /// map is SDL's target and lamps are drawn into it. Returns whether it is on the CPU.
  bool BeginLightMap(Color ambient, bool cpu);
  /// A point lamp into the CPU light map (light_pixels.h AddGlow), centre and radii in its texels.
  void AddGlow(float cx, float cy, float outer, float inner, SDL_Color color);
  /// Lit target *= light map.
  void MultiplyLitByLight();
  /// Screen *= light map within `area` (screen pixels; even edges, so it meets the map's texels),
  /// the map stretched with linear filtering.
  void MultiplyScreenByLight(const SDL_Rect& area);
  /// Lit target over the screen.
  void CompositeLit();
  void Present();
  bool SavePng(const std::string& file) const;
  bool ReadRgba(int& width, int& height, std::vector<uint8_t>& rgba) const;
  Color ReadPixel(int x, int y) const;
  void SetCursor(const Picture* picture, float hotX, float hotY);
  std::string cursorName;

 private:
  SDL_Texture* Upload(const Texture& texture);
  /// MultiplyScreenByLight on the software renderer's own pixels (or on `layer`'s); false when it
  /// cannot.
  bool MultiplyPixelsByLight(const SDL_Rect& area, const soft::Frame32* layer = nullptr);
  /// `out` times the light map in lightPixels_ (made on the CPU, or just read back).
  void MultiplyMap(const LightedPixels& out);
  /// The CPU light map into the light target, for SDL's own multiplies.
  void SyncLightTarget();
  /// The CPU map made what this frame's lamps ask for: until a lamp differs from last frame's in
  /// the same place, the map of last frame serves as it is (a still camera over still lamps
  /// draws no glow); from the first that differs, or when fewer came, last frame's glows are
  /// cleared and this frame's drawn.
  void DrawHeldGlowsFrom(size_t kept);
  void SettleLightMap();
  void Purge();
  /// The screen's pixels to write into, SDL's queued drawing done first; false when they cannot be.
  bool ScreenPixels(soft::Frame32& frame);

  SDL_Window* window_;
  SDL_Surface* surface_;  ///< Headless output; owned.
  SDL_Renderer* renderer_;
  bool software_ = false;
  SDL_Texture* lit_ = nullptr;
  SDL_Texture* light_ = nullptr;
  int targetW_ = 0, targetH_ = 0;
  Uint32 textureFormat_ = SDL_PIXELFORMAT_ARGB8888;  ///< Uploads are converted to it.
  std::vector<uint32_t> lightPixels_;  ///< The light map made on the CPU or read back, in the screen's format.
  bool cpuLight_ = false;    ///< This frame's light map is lightPixels_.
  bool lightHeld_ = false;   ///< lightPixels_ holds ambientTexel_ but in glowBoxes_ (the next map clears only those).
  const soft::Frame32* layer_ = nullptr;  ///< See SetPictureLayer.
  uint32_t ambientTexel_ = 0;              ///< The CPU map's texel outside its glows.
  std::vector<TexelBox> glowBoxes_;        ///< The CPU map's texels its glows changed.
  struct Glow {
    float cx, cy, outer, inner;
    uint8_t bgr[3];
    bool operator==(const Glow&) const = default;
  };
  std::vector<Glow> heldGlows_;  ///< The glows the CPU map holds, in the order they were added.
  size_t glowsMatched_ = 0;      ///< This frame's lamps so far, each the same as the held one in its place.
  bool glowsDeferred_ = false;   ///< The map still holds last frame's glows (see SettleLightMap).
  bool lightStale_ = false;  ///< lightPixels_ is newer than the light target (which SDL's copies read).
  std::vector<uint32_t> fillRow_;  ///< A row of FillQuad's colour.
  std::vector<uint16_t> column_;                     ///< A row of the map, its two texel rows blended.
  std::vector<uint8_t> rowLight_;                    ///< The light of a row of screen pixels.
  SDL_BlendMode premultiplied_;
  bool premultipliedWorks_ = false;
  struct Uploaded {
    std::weak_ptr<const Texture> owner;
    SDL_Texture* texture;
    unsigned version;
  };
  std::unordered_map<uint64_t, Uploaded> uploads_;
  int framesSincePurge_ = 0;
  Target target_ = Target::Screen;
  bool queued_ = false;  ///< SDL holds drawing it has not done yet.
  soft::PictureCache pictures_;
  Counts counts_;
  SDL_Cursor* cursor_ = nullptr;
};

}  // namespace eng
