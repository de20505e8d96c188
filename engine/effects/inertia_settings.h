#pragma once
// The inertia settings the pond's objects are stored with, for the scene to apply at start-up.
#include <span>
#include <string_view>

#include "engine/effects/inertia_motion.h"

namespace engine {

struct TStoredInertia {
  std::string_view ObjectName;
  TInertiaMotion Motion;
};

// dmc_Sound, stx_GameOver, stx_Name and ffm_Selector, in that order.
std::span<const TStoredInertia> StoredInertias();
// The stored settings of the named object, or nullptr when it has no inertia.
const TInertiaMotion* StoredInertia(std::string_view objectName);

class TGLBaseSceneObject;
// Gives each object of the tree that is stored with an inertia its behaviour, with those settings.
void ApplyStoredInertias(TGLBaseSceneObject& root);

}  // namespace engine
