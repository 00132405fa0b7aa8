// The UI's components, by content name.
#include "engine/ui/register.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace eng::ui {

// Passes the UI's component types to Register in one flat list, where a new type needs its own
// line; Graphic, which Text describes as its base, is not in the list.
void RegisterUiComponents() {
  Register<RectTransform>();
  Register<Canvas>();
  Register<CanvasScaler>();
  Register<CanvasGroup>();
  Register<Image>();
  Register<Text>();
  Register<Button>();
  Register<LayoutElement>();
  Register<HorizontalLayoutGroup>();
  Register<VerticalLayoutGroup>();
  Register<GridLayoutGroup>();
  Register<ContentSizeFitter>();
  Register<Mask>();
  Register<ScrollRect>();
}

}  // namespace eng::ui
