// A picture on the UI: tinted, stretched, nine-sliced or filled (bars, cooldowns, loading), with
// an alpha threshold under which a click on a transparent pixel passes through.
#pragma once

#include "engine/render/picture.h"
#include "engine/ui/graphic.h"

#include <memory>

namespace eng::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
/// Where the fill starts: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
/// Radial360 0 bottom, 1 right, 2 top, 3 left.
enum class FillOrigin { Origin0, Origin1, Origin2, Origin3 };

class Image final : public Graphic {
 public:
  static void Describe(Type<Image>& type);

  PicturePath sprite;
  ImageType imageType = ImageType::Simple;
  bool preserveAspect = false;
  /// Nine-slice borders in picture pixels: left, bottom, right, top.
  Vec4 border{0, 0, 0, 0};
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  /// Alpha below which a point lets pointers through; 0 takes the whole rectangle.
  float alphaHitTestMinimumThreshold = 0;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  /// The picture shown: the one set here, else the one named by `sprite`.
  std::shared_ptr<const Picture> picture() const;
  void SetPicture(std::shared_ptr<const Picture> picture);
  /// Sizes the rectangle to the picture's own size.
  void SetNativeSize();
  /// The picture's size in canvas units.
  Vec2 NativeSize() const;

  /// Whether it draws its picture in nine slices (sliced, with a border).
  bool Sliced() const { return imageType == ImageType::Sliced && border != Vec4(0, 0, 0, 0); }
  /// Rectangle units per picture pixel of the sliced borders of `p`, along each axis: the canvas's
  /// reference size, shrunk where the rectangle is smaller than its two borders.
  Vec2 SliceUnitsPerPicturePixel(const Picture& p) const;

  void Populate(std::vector<LocalQuad>& out, const GraphicContext& context) override;
  bool HitTest(Vec2 local) const override;
  Vec2 PreferredSize(float pixelsPerUnit) override;

 private:
  UiRect DrawnRect() const;
  void AddFilled(std::vector<LocalQuad>& out, const LocalQuad& base) const;

  float fillAmount_ = 1;
  mutable std::shared_ptr<const Picture> picture_;
  mutable std::string loadedName_;
};

}  // namespace eng::ui
