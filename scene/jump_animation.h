#pragma once
// What moves after a legal jump: the flying frog's tumbling arc, the selector's shrink on the
// origin cell, its regrowth and burst on the landing cell, the splash anchor, and the repair of
// the selector afterwards.
#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/mesh_list.h"

struct TPondScene;
namespace engine {
class TGLBaseSceneObject;
class TGLFireFXManager;
}  // namespace engine

// Program-wide: 0 while the selector shrinks on the origin cell, 1 once it is on the landing cell;
// written only by the launch and the selector's step below.
extern std::uint8_t JumpPhase;
// Program-wide: the selector's mesh as loaded, to repair it after its explosion; made by
// PrepareSelector, released by ReleaseSelectorBackup.
extern std::unique_ptr<engine::TMeshObjectList> SelectorBackup;

inline constexpr float kSelectorScale = 0.032f;
inline constexpr float kSelectorLift = 0.1f;
inline const glm::vec3 kFlightAcceleration{0.0f, -36.0f, -15.0f};
inline const glm::vec3 kLaunchSpeed{0.0f, 6.0f, 6.0f};
inline constexpr double kLaunchPitchSpeed = 150.0;
inline constexpr float kSplashHeight = -2.0f;

// Start-up: keeps a copy of the selector's mesh and sets its explosion (MaxSteps 0, Speed -3).
void PrepareSelector(TPondScene& pond);

// The selector shows over a frog: selection scale, the frog's place raised by the lift.
void PlaceSelectorOver(TPondScene& pond, const engine::TGLBaseSceneObject& frog);

// At the window's close: the backup goes with the scene.
void ReleaseSelectorBackup();

// Launches the flying frog from where the captured frog sits; the selector's phase starts at 0.
void LaunchFlyingFrog(TPondScene& pond, const engine::TGLBaseSceneObject& capturedFrog);

// One step of the selector during a flight: it shrinks (phase 0), moves to the landing cell once
// its scale falls below zero, regrows and finally bursts (phase 1).
void AnimateSelector(TPondScene& pond, int landingCell, double deltaTime);

// One step of the flight: the program's acceleration on the flying frog's inertia.
void AccelerateFlight(TPondScene& pond, double deltaTime);

// Where the flight ends: below the splash height.
bool FlightHasSplashed(const TPondScene& pond);

// The splash anchor takes the flying frog's coordinates (board frame copied into the pond
// frame), one unit further out.
void PlaceSplashAnchor(TPondScene& pond);

// The selector whole again and hidden: explosion reset, mesh taken back from SelectorBackup.
void RestoreSelector(TPondScene& pond);

// Ends whatever is left of a jump's animation at once, as a new game starts: flying frog
// hidden, selector repaired and hidden, splash emission stopped.
void EndJumpAnimation(TPondScene& pond, engine::TGLFireFXManager& splash);
