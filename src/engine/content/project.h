// Project settings from content/project.yaml: the layer names and which layers collide.
#pragma once

namespace eng {

/// Reads "project" from the content roots; false (with the problem logged) when it is broken.
bool LoadProject();

}  // namespace eng
