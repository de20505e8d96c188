#include "tools/assetgen/textures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "tools/assetgen/frog_skin_layout.h"
#include "tools/assetgen/noise.h"
#include "tools/assetgen/seeded_random.h"

namespace assetgen {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
glm::vec3 Mix(glm::vec3 a, glm::vec3 b, float t) { return a + (b - a) * t; }
}  // namespace

TImage PaintSun() {
  TImage img(128, 128);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      const float d = std::hypot(x + 0.5f - 64.0f, y + 0.5f - 64.0f) / 64.0f;
      const float core = 1.0f - SmoothStep(0.12f, 0.2f, d);
      const float halo = std::pow(std::max(0.0f, 1.0f - d), 2.2f);
      const float rim = 1.0f - SmoothStep(0.85f, 1.0f, d);
      const glm::vec3 c = glm::vec3(1.0f, 0.95f, 0.8f) * core + glm::vec3(1.0f, 0.55f, 0.15f) * halo * 0.9f;
      img.At(x, y) = c * rim;
    }
  return img;
}

TImage PaintGalaxy() {
  TImage img(512, 128);
  TSeededRandom rnd(0x6A1Au);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 512; ++x) {
      const float u = (x + 0.5f) / 512.0f, v = (y + 0.5f) / 128.0f;
      // The band's centre line wanders gently; its brightness fades towards both ends.
      const float centre = 0.5f + 0.06f * std::sin(u * 2.0f * kPi * 1.3f);
      const float across = (v - centre) / 0.22f;
      const float band = std::exp(-across * across * 2.0f);
      const float ends = std::sin(u * kPi);
      const float dust = TiledFractal(u, v, 8, 2, 5, 17u);
      const float lane = 1.0f - 0.7f * std::exp(-std::pow((v - centre - 0.02f) / 0.03f, 2.0f)) * dust;
      const float glow = band * ends * ends * (0.35f + 0.65f * dust) * lane;
      img.At(x, y) = glm::vec3(0.55f, 0.5f, 0.75f) * glow * 0.9f;
    }
  for (int i = 0; i < 900; ++i) {
    const float x = static_cast<float>(rnd.Range(8.0, 504.0));
    const float spread = static_cast<float>(rnd.Range(-1.0, 1.0) * rnd.Range(0.0, 1.0));
    const float y = 64.0f + spread * 52.0f;
    const float b = static_cast<float>(rnd.Range(0.2, 1.0)) * std::sin((x / 512.0f) * kPi);
    const glm::vec3 tint = rnd.Uniform() < 0.3 ? glm::vec3(1.0f, 0.85f, 0.7f) : glm::vec3(0.8f, 0.85f, 1.0f);
    img.Add(static_cast<int>(x), static_cast<int>(y), tint * b);
  }
  for (glm::vec3& p : img.Pixels) p = glm::clamp(p, 0.0f, 1.0f);
  return img;
}

TImage PaintBorder() {
  constexpr int kW = 139, kH = 48;
  TImage img(kW, kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      // Distance inside a rounded rectangle inset by 1.5 pixels (the second text line reaches low).
      const float px = x + 0.5f, py = y + 0.5f;
      const float r = 8.0f;
      const float qx = std::max(std::abs(px - kW / 2.0f) - (kW / 2.0f - 1.5f - r), 0.0f);
      const float qy = std::max(std::abs(py - kH / 2.0f) - (kH / 2.0f - 1.5f - r), 0.0f);
      const float inside = r - std::hypot(qx, qy);  // > 0 inside, distance to the edge
      const float fill = SmoothStep(-0.5f, 0.5f, inside);
      const glm::vec3 glass = Mix(glm::vec3(0.03f, 0.07f, 0.16f), glm::vec3(0.01f, 0.02f, 0.07f), py / kH);
      const float edge = std::exp(-std::pow((inside - 1.0f) / 1.3f, 2.0f));
      const float outerGlow = inside < 0.0f ? std::exp(inside / 1.6f) * 0.5f : 0.0f;
      glm::vec3 c = glass * fill + glm::vec3(0.35f, 0.85f, 1.0f) * (edge + outerGlow);
      // A faint sheen across the top of the glass, above the first text line.
      if (inside > 2.0f) c += glm::vec3(0.05f, 0.08f, 0.12f) * (1.0f - SmoothStep(3.0f, 9.0f, py));
      img.At(x, y) = c;
    }
  return img;
}

TImage PaintLines() {
  // The band is only a few pixels tall on screen and minified with mipmaps, so every stroke is bold.
  TImage img(128, 128, glm::vec3(0.04f, 0.16f, 0.22f));  // a cyan haze over the whole band
  const glm::vec3 cyan(0.3f, 0.85f, 1.0f), white(0.85f, 1.0f, 1.0f);
  // Bright rims along both edges of the band (u runs along the ring).
  // Full-width lines need no wrapping: every column gets the same profile.
  GlowLine(img, {0.0f, 18.0f}, {128.0f, 18.0f}, 9.0f, white);
  GlowLine(img, {0.0f, 110.0f}, {128.0f, 110.0f}, 9.0f, white);
  // Two bold chevrons pointing along the ring make its spin visible.
  for (int k = 0; k < 2; ++k) {
    const float x0 = 14.0f + k * 64.0f;
    GlowLine(img, {x0, 24.0f}, {x0 + 26.0f, 64.0f}, 7.0f, cyan, true);
    GlowLine(img, {x0 + 26.0f, 64.0f}, {x0, 104.0f}, 7.0f, cyan, true);
  }
  for (glm::vec3& p : img.Pixels) p = glm::clamp(p, 0.0f, 1.0f);
  return img;
}

TImage PaintGrass() {
  TImage img(256, 256);
  TSeededRandom rnd(0x67A55u);
  // Ground colour first, so no black shows between the blades.
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      const float h = 1.0f - (y + 0.5f) / 256.0f;  // 0 at the bottom row, 1 at the top
      const float n = TiledFractal((x + 0.5f) / 256.0f, (y + 0.5f) / 256.0f, 16, 4, 3, 5u);
      img.At(x, y) = Mix(glm::vec3(0.03f, 0.09f, 0.02f), glm::vec3(0.18f, 0.42f, 0.1f), h) * (0.7f + 0.6f * n);
    }
  for (int i = 0; i < 260; ++i) {
    const float base = static_cast<float>(rnd.Range(0.0, 256.0));
    const float lean = static_cast<float>(rnd.Range(-24.0, 24.0));
    const float top = static_cast<float>(rnd.Range(0.0, 90.0));
    const float width = static_cast<float>(rnd.Range(1.0, 2.6));
    const glm::vec3 tip = Mix(glm::vec3(0.35f, 0.65f, 0.15f), glm::vec3(0.65f, 0.8f, 0.3f),
                              static_cast<float>(rnd.Uniform()));
    for (int s = 0; s < 64; ++s) {
      const float t = s / 63.0f;
      const float y = 256.0f - t * (256.0f - top);
      const float x = base + lean * t * t;
      const float w = width * (1.0f - 0.8f * t);
      const glm::vec3 c = Mix(glm::vec3(0.05f, 0.16f, 0.04f), tip, t);
      for (int dx = -3; dx <= 3; ++dx) {
        const float a = std::clamp(w - std::abs(dx + 0.5f - std::fmod(x, 1.0f)), 0.0f, 1.0f);
        const int px = ((static_cast<int>(x) + dx) % 256 + 256) % 256;
        const int py = std::clamp(static_cast<int>(y), 0, 255);
        img.Blend(px, py, c, a);
        img.Blend(px, std::min(py + 1, 255), c, a);
        img.Blend(px, std::min(py + 2, 255), c, a);
      }
    }
  }
  return img;
}

TImage PaintLilyPad() {
  TImage img(256, 256);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      const float dx = (x + 0.5f - 128.0f) / 128.0f, dy = (y + 0.5f - 128.0f) / 128.0f;
      const float r = std::hypot(dx, dy);
      const float a = std::atan2(dy, dx);
      const float mottle = TiledFractal((x + 0.5f) / 256.0f, (y + 0.5f) / 256.0f, 6, 6, 4, 23u);
      glm::vec3 c = Mix(glm::vec3(0.3f, 0.85f, 0.2f), glm::vec3(0.12f, 0.55f, 0.1f), SmoothStep(0.1f, 1.0f, r));
      c *= 0.8f + 0.4f * mottle;
      // 17 main veins from the centre, each with a fine branching pattern.
      const float spokes = std::abs(std::sin(a * 17.0f * 0.5f + 0.3f * std::sin(r * 9.0f)));
      const float vein = (1.0f - SmoothStep(0.0f, 0.09f + 0.05f * r, spokes)) * SmoothStep(0.04f, 0.12f, r);
      const float fine = (1.0f - SmoothStep(0.0f, 0.06f, std::abs(std::sin(a * 51.0f * 0.5f)))) *
                         SmoothStep(0.3f, 0.6f, r) * 0.4f;
      c = Mix(c, glm::vec3(0.7f, 1.0f, 0.45f), std::min(1.0f, vein + fine));
      // Darker rim and a bright centre spot.
      c = Mix(c, glm::vec3(0.08f, 0.3f, 0.05f), SmoothStep(0.9f, 1.0f, r));
      c = Mix(c, glm::vec3(0.8f, 1.0f, 0.5f), 1.0f - SmoothStep(0.0f, 0.05f, r));
      img.At(x, y) = c;
    }
  return img;
}

TImage PaintHill() {
  TImage img(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const float u = (x + 0.5f) / 64.0f, v = (y + 0.5f) / 64.0f;
      const float n = TiledFractal(u, v, 4, 4, 4, 31u);
      const float streak = TiledFractal(u, v, 16, 2, 2, 37u);
      glm::vec3 c = Mix(glm::vec3(0.02f, 0.035f, 0.05f), glm::vec3(0.05f, 0.09f, 0.06f), n);
      c *= 0.8f + 0.4f * streak;
      img.At(x, y) = c;
    }
  return img;
}

TImage PaintFrogSkin() {
  using namespace frogskin;
  TImage img(128, 128);
  TSeededRandom rnd(0xF706u);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      const float u = (x + 0.5f) / 128.0f, v = (y + 0.5f) / 128.0f;
      const float fromBack = std::abs(v - 0.5f) * 2.0f;  // 0 on the back's midline, 1 under the belly
      const float n = TiledFractal(u, v, 8, 8, 3, 41u);
      glm::vec3 back = Mix(glm::vec3(0.25f, 0.75f, 0.12f), glm::vec3(0.45f, 0.9f, 0.2f), n);
      const glm::vec3 belly(0.85f, 0.9f, 0.55f);
      img.At(x, y) = Mix(back, belly, SmoothStep(0.62f, 0.9f, fromBack));
    }
  // Dark spots on the back, mirrored about the middle row.
  for (int i = 0; i < 22; ++i) {
    const float x = static_cast<float>(rnd.Range(4.0, kSkinU * 128.0 - 4.0));
    const float y = static_cast<float>(rnd.Range(0.0, 32.0));
    const float r = static_cast<float>(rnd.Range(1.8, 4.2));
    const glm::vec3 spot(0.06f, 0.3f, 0.06f);
    FillDisc(img, x, 64.0f - y, r, spot, 0.85f);
    FillDisc(img, x, 64.0f + y, r, spot, 0.85f);
  }
  // The golden eye: iris with rings, a black horizontal slit pupil and a glint.
  const float cx = kEyeU * 128.0f, cy = 64.0f, r = kEyeRadius * 128.0f;
  for (int y = 0; y < 128; ++y)
    for (int x = static_cast<int>(kSkinU * 128.0f); x < 128; ++x) {
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      const float d = std::hypot(dx, dy) / r;
      glm::vec3 c = Mix(glm::vec3(1.0f, 0.85f, 0.25f), glm::vec3(0.75f, 0.45f, 0.05f), SmoothStep(0.2f, 1.0f, d));
      c *= 0.9f + 0.1f * std::sin(d * 25.0f);
      const float pupil = std::pow(dx / (0.5f * r), 2.0f) + std::pow(dy / (0.22f * r), 2.0f);
      c = Mix(c, glm::vec3(0.02f, 0.02f, 0.0f), 1.0f - SmoothStep(0.8f, 1.0f, pupil));
      c = Mix(c, glm::vec3(0.1f, 0.2f, 0.05f), SmoothStep(1.0f, 1.12f, d));
      img.At(x, y) = c;
    }
  FillDisc(img, cx - 0.35f * r, cy - 0.4f * r, 0.14f * r, glm::vec3(1.0f), 0.9f);
  FillDisc(img, cx - 0.35f * r, cy + 0.4f * r, 0.14f * r, glm::vec3(1.0f), 0.9f);
  return img;
}

TImage PaintGrid() {
  TImage img(128, 128);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      const float u = (x + 0.5f) / 128.0f, v = (y + 0.5f) / 128.0f;
      const float n = TiledFractal(u, v, 4, 4, 4, 53u);
      // A bevelled bar along the texture's length: bright ridge in the middle, darker towards its sides.
      const float across = std::abs(v - 0.5f) * 2.0f;
      const float ridge = 1.0f - SmoothStep(0.0f, 0.25f, across);
      const glm::vec3 base = Mix(glm::vec3(0.04f, 0.1f, 0.14f), glm::vec3(0.08f, 0.18f, 0.22f), n);
      img.At(x, y) = base * (1.0f - 0.5f * across) + glm::vec3(0.1f, 0.35f, 0.4f) * ridge;
    }
  return img;
}

}  // namespace assetgen
