/*
 * Simulates a pool of fire particles and turns it into the sprite arrays a renderer reads. A
 * cadencer step reaches Progress through DoProgress, which supplies the reference object's matrix.
 * Progress moves and ages the pool, removes the dead, lets Emit fill free places and finally
 * rebuilds the sprites, so the drawn data matches the pool after each unpaused step.
 */
#include "engine/effects/fire_fx_manager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "engine/cadencer.h"
#include "engine/scene_object.h"

namespace engine {

namespace {

// The reference's axes without its scale, so directions and radii stay in world units.
glm::mat3 Orientation(const glm::mat4& m) {
  glm::mat3 r(m);
  for (int i = 0; i < 3; ++i) {
    const float len = glm::length(r[i]);
    r[i] = len > 0.0f ? r[i] / len : glm::vec3(0.0f);
  }
  return r;
}

// Two unit vectors square to each other and to the unit vector n.
void PlaneAxes(const glm::vec3& n, glm::vec3& u, glm::vec3& w) {
  // The helper axis must not be nearly parallel to n, or the cross product would shrink towards
  // zero and could not be normalised.
  const glm::vec3 helper = std::abs(n.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
  u = glm::normalize(glm::cross(helper, n));
  w = glm::cross(n, u);
}

std::size_t Capacity(const TFireFXSettings& s) {
  return static_cast<std::size_t>(std::clamp(s.MaxParticles, 0, kFireMaxParticlesLimit));
}

}  // namespace

TGLFireFXManager::TGLFireFXManager() : TGLFireFXManager(TFireFXSettings{}) {}

TGLFireFXManager::TGLFireFXManager(const TFireFXSettings& settings) : Settings(settings) {}

void TGLFireFXManager::Reinitialize() {
  particles_.clear();
  timer_ = 0.0;
  UpdateSprites();
}

void TGLFireFXManager::DoProgress(double dt) {
  Progress(dt, Reference ? Reference->AbsoluteMatrix() : glm::mat4(1.0f));
}

void TGLFireFXManager::AttachCadencer(TGLCadencer& cadencer) {
  // The stepper captures this, so the manager must live as long as the cadencer runs steps.
  // Attaching twice would advance the particles twice per step.
  cadencer.AddStepper([this](double deltaTime, double) { DoProgress(deltaTime); });
}

void TGLFireFXManager::UpdateSprites() {
  sprites_.Positions.clear();
  sprites_.Colors.clear();
  for (const auto& p : particles_) {
    sprites_.Positions.push_back(p.Position);
    sprites_.Colors.push_back(ParticleColor(p));
  }
  sprites_.Size = Settings.ParticleSize;
  sprites_.NoZWrite = Settings.NoZWrite;
}

void TGLFireFXManager::Progress(double dt, const glm::mat4& reference) {
  // Leaving before UpdateSprites keeps the last picture on show while paused.
  if (Settings.Paused) return;
  // An unusable dt becomes zero, so nothing moves but emission can still take place.
  if (!(dt > 0.0) || !std::isfinite(dt)) dt = 0.0;

  const float t = static_cast<float>(dt);
  const glm::vec3 pull = Orientation(reference) * Settings.FireDir;
  for (auto& p : particles_) {
    p.Age += t;
    // The position uses the speed from before this step plus the acceleration term, which is exact
    // for a constant pull at any step length. A start speed of 2 against a pull of −2 peaks after
    // one second, one unit up.
    p.Position += p.Speed * t + pull * (0.5f * t * t);
    p.Speed += pull * t;
  }
  std::erase_if(particles_, [](const TFireParticle& p) { return p.Age >= p.Life; });

  if (!Settings.Disabled) {
    // The min keeps the unsigned subtraction from wrapping when MaxParticles was lowered below the
    // current count.
    const std::size_t room = Capacity(Settings) - std::min(Capacity(Settings), particles_.size());
    if (!Settings.UseInterval || !(Settings.ParticleInterval > 0.0f)) {
      Emit(room, reference);
    } else {
      timer_ += dt;
      // With an interval of 0.1 and 0.25 on the timer, two particles are due and about 0.05
      // carries over. Particles due beyond the free room are dropped, not owed to later steps.
      const double due = std::floor(timer_ / Settings.ParticleInterval);
      timer_ -= due * Settings.ParticleInterval;
      Emit(static_cast<std::size_t>(std::min(due, static_cast<double>(room))), reference);
    }
  }
  UpdateSprites();
}

void TGLFireFXManager::Emit(std::size_t count, const glm::mat4& reference) {
  if (count == 0) return;
  const glm::mat3 axes = Orientation(reference);
  const glm::vec3 origin(reference[3]);
  const glm::vec3 initial = axes * Settings.InitialDir;
  const float initialSpeed = glm::length(initial);
  // Without an initial speed the disc is square to the reference's Y axis, or to the world's if
  // that axis has collapsed to zero.
  const glm::vec3 normal = initialSpeed > 0.0f ? initial / initialSpeed : axes[1];
  glm::vec3 u, w;
  PlaneAxes(glm::length(normal) > 0.0f ? normal : glm::vec3(0, 1, 0), u, w);

  const float radius = std::max(Settings.FireRadius, 0.0f);
  const float life = std::max(Settings.ParticleLife, 0.0f);
  particles_.reserve(particles_.size() + count);
  for (std::size_t i = 0; i < count; ++i) {
    // The square root offsets the larger area near the rim: a draw of 0.25 gives half the radius,
    // which encloses a quarter of the disc.
    const float rim = std::sqrt(Uniform());  // uniform over the disc's area
    const float angle = 2.0f * std::numbers::pi_v<float> * Uniform();
    const glm::vec3 outward = std::cos(angle) * u + std::sin(angle) * w;
    TFireParticle p;
    p.Position = origin + outward * (radius * rim);
    // A FireBurst of 0.5 scales the initial speed by 0.5 to 1.5.
    p.Speed = initial * (1.0f + Settings.FireBurst * (2.0f * Uniform() - 1.0f)) +
              outward * (Settings.FireCrown * initialSpeed * rim);
    p.Life = life * (0.75f + 0.25f * Uniform());
    particles_.push_back(p);
  }
}

glm::vec4 TGLFireFXManager::ParticleColor(const TFireParticle& p) const {
  const float f = p.Life > 0.0f ? std::clamp(p.Age / p.Life, 0.0f, 1.0f) : 1.0f;
  glm::vec4 c = Settings.InnerColor + (Settings.OuterColor - Settings.InnerColor) * f;
  // A density of 2 gives an opacity of about 0.86 at birth; with evaporation 2, a quarter of that
  // is left at half life.
  const float opacity = 1.0f - std::exp(-std::max(Settings.FireDensity, 0.0f));
  c.a *= opacity * std::pow(1.0f - f, std::max(Settings.FireEvaporation, 0.0f));
  return c;
}

}  // namespace engine
