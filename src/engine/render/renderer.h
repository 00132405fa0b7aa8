// The world's drawing: at Phase::Draw it asks every Drawable (and every added source) for quads,
// sorts, culls and batches them, draws the lit ones under the light map and the unlit ones over
// it, into the attached display. Present() shows the frame.
#pragma once

#include "engine/core/world.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture.h"
#include "engine/render/view.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Display;
class Camera;

class Renderer final : public WorldService {
 public:
  static constexpr int kDrawOrder = 1000;  ///< Order of the drawing within Phase::Draw.

  explicit Renderer(World& world);
  ~Renderer() override;

  /// Frames go to `display` from now on (null: none, and Draw does nothing).
  void Attach(std::unique_ptr<Display> display);
  /// Shortcut: attaches an off-screen display of that size.
  void OpenHeadless(int width, int height);
  Display* display() const { return display_.get(); }

  /// The view of the main camera (or a default view at the origin) for the display's size
  /// (without a display, the window size set, 1136 x 640 unless changed).
  View view() const;
  /// The size the view is made for while no display is attached (a route played for a phone's
  /// window draws nothing until it takes a picture), and the size pictures are then taken at.
  void SetWindowSize(int width, int height);
  int windowWidth() const;
  int windowHeight() const;
  /// The enabled Camera on an active object tagged "MainCamera", else the first one; may be null.
  Camera* mainCamera() const;

  /// Adds a function asked for quads every frame, after the Drawables; returns an id.
  int AddSource(std::function<void(DrawList&)> source);
  void RemoveSource(int id);

  /// Draws the frame now (Phase::Draw does it every frame).
  void Draw();
  void Present();
  bool SavePng(const std::filesystem::path& file) const;
  /// A pixel of the last frame, (x, y) from the bottom left; black without a display.
  Color ReadPixel(int x, int y) const;

  /// The mouse cursor: a picture with its hot spot (pixels from its top left), or the system one.
  void SetCursor(const PicturePath& picture, Vec2 hotSpot);
  void ResetCursor();

  /// Draws the slow general way: every quad as triangles (no rectangle copies in software),
  /// lamps as triangle fans, and lit quads through a picture of their own that the light map,
  /// stretched with linear filtering, multiplies before it goes over the screen. Tests compare
  /// the fast paths with it.
  void SetReferenceDrawing(bool on) { reference_ = on; }
  /// In software, pictures go straight into the frame by the display's own copies (at their drawn
  /// size, turned ones by its span filler) and point lamps are computed into the light map (on by
  /// default); off, they go through SDL's rectangle copies, triangles and tinted glow pictures as
  /// they did before, which tests compare with.
  void SetOwnCopies(bool on) { ownCopies_ = on; }
  /// In software, what opaque pictures drawn later overwrite is not drawn (on by default); off, it
  /// is, which tests compare with.
  void SetHidingCovered(bool on) { hideCovered_ = on; }
  /// In software, the interface drawn last (the quads on the UI and overlay layers, when all are
  /// unblended or alpha-blended upright pictures) is drawn into a layer of its own once it has
  /// stayed the same for a frame, and that layer is laid over the frame while it stays so (on by
  /// default); off, it is drawn quad by quad every frame, which tests compare with.
  void SetCachingInterface(bool on) { cacheInterface_ = on; }

  struct Stats {
    int quads = 0;    ///< Drawn after culling.
    int culled = 0;   ///< Dropped as outside the view.
    int batches = 0;  ///< Geometry calls.
    int lights = 0;
    int litRuns = 0;  ///< Stretches of lit quads multiplied by the light map.
    int litLayers = 0;  ///< Of those, drawn in software into a layer of their own by the frame's own copies.
    int copies = 0;     ///< Pictures copied 1:1 at their drawn size into a software frame.
    int resampled = 0;  ///< Of those, resampled to that size (turned ones: filled by their spans) this frame, not kept.
    int triangles = 0;  ///< Left to SDL's triangle blitter in software (turned pictures, shapes).
    int hidden = 0;     ///< Not drawn in software: opaque pictures drawn later overwrite them.
    int narrowed = 0;   ///< Drawn in part in software: opaque pictures drawn later overwrite a side.
    int interfaceQuads = 0;      ///< The interface's quads (see SetCachingInterface).
    bool interfaceKept = false;  ///< The interface was laid over from its layer, not drawn.
    int64_t pixelsCopied = 0;   ///< Pixels written by those copies.
    int64_t bytesUploaded = 0;  ///< Texture pixels handed to SDL.
    double drawMs = 0;     ///< Wall time of the last Draw.
    double backendMs = 0;  ///< Of that, time inside SDL's renderer (rasterising, when in software).
    double lightMs = 0;    ///< Of that, making the light map and applying it to the lit runs.
  };
  const Stats& stats() const { return stats_; }

 private:
  World& world_;
  std::unique_ptr<Display> display_;
  int width_, height_;  ///< Pixels, while no display is attached.
  int phaseId_ = -1, animationPhase_ = -1, cameraPhase_ = -1;
  struct Source {
    int id;
    std::function<void(DrawList&)> f;
  };
  std::vector<Source> sources_;
  int nextSourceId_ = 0;
  DrawList list_;
  std::vector<uint32_t> sorted_;
  bool reference_ = false;
  bool ownCopies_ = true;
  bool hideCovered_ = true;
  bool cacheInterface_ = true;
  /// The interface's own layer: premultiplied pixels of the frame's size, what it drew within
  /// `box` (x, y, w, h), for the interface whose quads hash to `drawn`.
  struct InterfaceLayer {
    uint64_t seen = 0;   ///< The last frame's interface.
    uint64_t drawn = 0;  ///< What the layer holds (0: nothing).
    int w = 0, h = 0;
    int box[4] = {0, 0, 0, 0};
    std::vector<uint32_t> pixels;
  } interface_;
  std::vector<uint32_t> litLayer_;  ///< A lit run's own layer (premultiplied), the frame's size.
  /// A lamp's glow (its colour times the fade from the centre), by 1/32s of the inner radius.
  std::unordered_map<int, std::shared_ptr<Texture>> glows_;
  Stats stats_;
};

}  // namespace eng
