// The order in which things are drawn: named sorting layers, an order within the layer, and
// whether a thing is lit by the light map.
#pragma once

#include <cstdint>

namespace eng {

/// Back to front. Content names them as written here.
enum class SortingLayer : uint8_t { Background, Far, Default, Foreground, Effect, UI, Overlay };

/// Lit things are multiplied by the light map (when the scene has lights); unlit ones are not.
enum class Material : uint8_t { Lit, Unlit };

enum class Blend : uint8_t { Alpha, Additive };

/// Content names of the layers, for Describe (Type::Enum).
#define HOUNDFALL_SORTING_LAYER_NAMES                                                       \
  {{"Background", SortingLayer::Background}, {"Far", SortingLayer::Far},                    \
   {"Default", SortingLayer::Default},       {"Foreground", SortingLayer::Foreground},      \
   {"Effect", SortingLayer::Effect},         {"UI", SortingLayer::UI},                      \
   {"Overlay", SortingLayer::Overlay}}
#define HOUNDFALL_MATERIAL_NAMES {{"Lit", Material::Lit}, {"Unlit", Material::Unlit}}

}  // namespace eng
