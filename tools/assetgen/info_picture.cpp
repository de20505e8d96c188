#include "tools/assetgen/info_picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/assetgen/noise.h"
#include "tools/assetgen/seeded_random.h"

namespace assetgen {

namespace {

constexpr int kW = 320, kH = 260;
constexpr float kHorizon = 104.0f;

glm::vec3 Mix(glm::vec3 a, glm::vec3 b, float t) { return a + (b - a) * t; }

// Blends colour over an ellipse centred at (cx, cy) with radii (rx, ry), turned by angle radians.
void FillEllipse(TImage& img, float cx, float cy, float rx, float ry, float angle, glm::vec3 colour,
                 float opacity = 1.0f) {
  const float c = std::cos(angle), s = std::sin(angle);
  const float reach = std::max(rx, ry) + 2.0f;
  for (int y = static_cast<int>(cy - reach); y <= static_cast<int>(cy + reach); ++y)
    for (int x = static_cast<int>(cx - reach); x <= static_cast<int>(cx + reach); ++x) {
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      const float lx = (dx * c + dy * s) / rx, ly = (-dx * s + dy * c) / ry;
      const float d = std::sqrt(lx * lx + ly * ly);
      const float edge = std::min(rx, ry);
      const float a = std::clamp((1.0f - d) * edge + 0.5f, 0.0f, 1.0f) * opacity;
      if (a > 0.0f) img.Blend(x, y, colour, a);
    }
}

// A limb as a chain of overlapping ellipses from a to b.
void FillLimb(TImage& img, glm::vec2 a, glm::vec2 b, float ra, float rb, glm::vec3 colour) {
  for (int i = 0; i <= 12; ++i) {
    const float t = i / 12.0f;
    const glm::vec2 p = a + (b - a) * t;
    FillDisc(img, p.x, p.y, ra + (rb - ra) * t, colour);
  }
}

void PaintSkyAndWater(TImage& img) {
  TSeededRandom rnd(0x1F0u);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      glm::vec3 c;
      if (y < kHorizon) {
        const float up = (kHorizon - y) / kHorizon;
        c = Mix(glm::vec3(0.9f, 0.42f, 0.08f), glm::vec3(0.02f, 0.03f, 0.22f), SmoothStep(0.0f, 0.22f, up));
        c = Mix(c, glm::vec3(0.0f, 0.0f, 0.05f), SmoothStep(0.25f, 1.0f, up));
      } else {
        const float down = (y - kHorizon) / (kH - kHorizon);
        const float ripple = TiledFractal(x / 320.0f, y / 260.0f, 2, 24, 3, 7u);
        c = Mix(glm::vec3(0.25f, 0.12f, 0.06f), glm::vec3(0.0f, 0.02f, 0.08f), SmoothStep(0.0f, 0.35f, down));
        c += glm::vec3(0.03f, 0.06f, 0.12f) * ripple;
      }
      img.At(x, y) = c;
    }
  for (int i = 0; i < 160; ++i) {
    const int x = rnd.Below(kW), y = rnd.Below(static_cast<int>(kHorizon) - 20);
    const float b = static_cast<float>(rnd.Range(0.3, 1.0));
    img.At(x, y) = Mix(img.At(x, y), glm::vec3(1.0f, 1.0f, 0.95f), b);
  }
  // A low orange moon and its glitter path on the water.
  FillDisc(img, 292.0f, 84.0f, 10.0f, glm::vec3(1.0f, 0.8f, 0.45f));
  for (int y = static_cast<int>(kHorizon) + 2; y < kH; y += 3)
    for (int x = 272; x < 312; ++x) {
      const float n = TiledFractal(x / 320.0f, y / 260.0f, 32, 32, 2, 11u);
      if (n > 0.62f) img.Blend(x, y, glm::vec3(0.9f, 0.6f, 0.3f), (n - 0.62f) * 3.0f);
    }
}

void PaintHills(TImage& img) {
  for (int x = 0; x < kW; ++x) {
    const float u = x / 320.0f;
    const float top = kHorizon + 4.0f - 26.0f * std::pow(TiledFractal(u, 0.5f, 3, 1, 3, 13u), 2.0f) - 6.0f * std::sin(u * 7.0f);
    // The top pixel is covered only in part: blend it, so the ridge line has no stair steps.
    const int first = static_cast<int>(std::floor(top));
    for (int y = first; y < static_cast<int>(kHorizon) + 1; ++y)
      img.Blend(x, y, glm::vec3(0.01f, 0.015f, 0.03f), y == first ? 1.0f - (top - first) : 1.0f);
  }
}

void PaintPadAndFrog(TImage& img) {
  // A second pad further back, then the frog's pad.
  FillEllipse(img, 36.0f, 124.0f, 26.0f, 6.0f, 0.0f, glm::vec3(0.1f, 0.45f, 0.1f));
  FillEllipse(img, 65.0f, 205.0f, 58.0f, 17.0f, 0.0f, glm::vec3(0.2f, 0.7f, 0.15f));
  FillEllipse(img, 116.0f, 209.0f, 10.0f, 4.0f, 0.3f, glm::vec3(0.02f, 0.05f, 0.12f));  // the notch
  for (int k = 0; k < 9; ++k) {
    const float a = static_cast<float>(k) / 9.0f * 2.0f * std::numbers::pi_v<float>;
    FillLimb(img, {65.0f, 205.0f}, {65.0f + 50.0f * std::cos(a), 205.0f + 14.0f * std::sin(a)}, 0.6f, 0.4f,
             glm::vec3(0.5f, 0.9f, 0.35f));
  }
  const glm::vec3 skin(0.3f, 0.78f, 0.15f), dark(0.1f, 0.4f, 0.06f), belly(0.85f, 0.9f, 0.55f);
  // Folded hind legs, body, head, front legs.
  FillEllipse(img, 38.0f, 190.0f, 18.0f, 11.0f, -0.5f, dark);
  FillEllipse(img, 92.0f, 190.0f, 18.0f, 11.0f, 0.5f, dark);
  FillLimb(img, {30.0f, 196.0f}, {18.0f, 206.0f}, 5.0f, 3.0f, dark);
  FillLimb(img, {100.0f, 196.0f}, {112.0f, 206.0f}, 5.0f, 3.0f, dark);
  FillEllipse(img, 65.0f, 178.0f, 30.0f, 24.0f, 0.0f, skin);
  FillEllipse(img, 65.0f, 188.0f, 20.0f, 13.0f, 0.0f, belly);
  FillLimb(img, {50.0f, 188.0f}, {46.0f, 206.0f}, 4.0f, 3.5f, skin);
  FillLimb(img, {80.0f, 188.0f}, {84.0f, 206.0f}, 4.0f, 3.5f, skin);
  FillEllipse(img, 65.0f, 160.0f, 26.0f, 16.0f, 0.0f, skin);
  FillEllipse(img, 65.0f, 168.0f, 18.0f, 2.0f, 0.0f, dark);  // mouth line
  for (float ex : {47.0f, 83.0f}) {
    FillDisc(img, ex, 148.0f, 11.0f, skin);
    FillDisc(img, ex, 147.0f, 8.5f, glm::vec3(1.0f, 0.78f, 0.15f));
    FillEllipse(img, ex, 147.0f, 6.0f, 2.6f, 0.0f, glm::vec3(0.02f, 0.02f, 0.0f));
    FillDisc(img, ex - 3.0f, 144.0f, 1.6f, glm::vec3(1.0f));
  }
  for (int s = 0; s < 6; ++s)
    FillDisc(img, 45.0f + s * 8.0f, 172.0f + (s % 2) * 6.0f, 2.5f, dark, 0.8f);
}

// Darkens a rectangle to a calm, even tone with soft edges, so text on it reads well.
void Calm(TImage& img, const TCalmArea& area) {
  constexpr float kSoft = 7.0f;
  for (int y = area.Y - 8; y < area.Y + area.Height + 8; ++y)
    for (int x = area.X - 8; x < area.X + area.Width + 8; ++x) {
      if (x < 0 || y < 0 || x >= kW || y >= kH) continue;
      const float dx = std::max({area.X - (x + 0.5f), (x + 0.5f) - (area.X + area.Width), 0.0f});
      const float dy = std::max({area.Y - (y + 0.5f), (y + 0.5f) - (area.Y + area.Height), 0.0f});
      const float a = 1.0f - SmoothStep(0.0f, kSoft, std::hypot(dx, dy));
      img.Blend(x, y, glm::vec3(0.01f, 0.02f, 0.07f), a * 0.7f);
    }
}

}  // namespace

const std::vector<TCalmArea>& InfoCalmAreas() {
  static const std::vector<TCalmArea> areas{
      {5, 24, 312, 32},      // the two centred link lines (24..40 and 40..56)
      {69, 58, 185, 20},     // the telephone line
      {138, 132, 172, 14},   // the home-page link
      {128, 160, 177, 65},   // the fading advertisement
      {21, 241, 201, 13},    // the engine link
      {242, 240, 57, 17},    // the close button
  };
  return areas;
}

TImage PaintInfoPicture() {
  TImage img(kW, kH);
  PaintSkyAndWater(img);
  PaintHills(img);
  PaintPadAndFrog(img);
  for (const TCalmArea& area : InfoCalmAreas()) Calm(img, area);
  return img;
}

}  // namespace assetgen
