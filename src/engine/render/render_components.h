// Registration of the drawing components and of the "picture" resource kind, for the app's list.
#pragma once

namespace eng {

void RegisterRenderComponents();

}  // namespace eng
