// Project settings from content/project.yaml: the layer names, for now.
#pragma once

namespace eng {

/// Reads "project" from the content roots; false (with the problem logged) when it is broken.
bool LoadProject();

}  // namespace eng
