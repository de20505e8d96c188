/*
 * Draws one list of shapes in two ways: as SVG text and as RGBA pixels. IconShapes gives the list
 * in a 256 by 256 design space, back to front; AppIconSvg turns each shape into an element, while
 * PaintAppIcon asks Covers about sample points and blends the colours that hit. SvgElement and
 * Covers must agree on the geometry of each kind, or the SVG and the pixel pictures drift apart.
 */
#include "tools/assetgen/app_icon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace assetgen {

namespace {

constexpr float kDesignSize = 256.0f;  // the shapes' own coordinates: x right, y down

// Member order matters: the helpers below fill the shape by position, so a field put in between
// would shift their values.
struct TShape {
  enum class Kind { Ellipse, NotchedEllipse, Stroke };
  Kind kind;
  glm::vec4 colour;                // rgb and opacity
  glm::vec2 centre{}, radii{};     // ellipses
  float angle = 0;                 // Ellipse: rotation in degrees; NotchedEllipse: notch start (degrees)
  float notchEnd = 0;              // NotchedEllipse: notch end (degrees), the wedge cut out towards the rim
  std::vector<glm::vec2> points{}; // Stroke: a polyline with round ends and joins
  float width = 0;                 // Stroke
};

TShape Ellipse(glm::vec2 c, glm::vec2 r, glm::vec4 colour, float angle = 0) {
  return {TShape::Kind::Ellipse, colour, c, r, angle};
}
TShape Disc(glm::vec2 c, float r, glm::vec4 colour) { return Ellipse(c, {r, r}, colour); }
TShape Stroke(std::vector<glm::vec2> points, float width, glm::vec4 colour) {
  TShape s{TShape::Kind::Stroke, colour};
  s.points = std::move(points);
  s.width = width;
  return s;
}
// Angles run from 0 to 360, clockwise from the right since y points down, with notchFrom below
// notchTo; the test in Covers does not allow for a notch that crosses 0.
TShape Pad(glm::vec2 c, glm::vec2 r, glm::vec4 colour, float notchFrom, float notchTo) {
  TShape s{TShape::Kind::NotchedEllipse, colour, c, r, notchFrom};
  s.notchEnd = notchTo;
  return s;
}

glm::vec4 Rgb(float r, float g, float b, float a = 1.0f) { return {r, g, b, a}; }

// Back to front. Every frog part gets a dark rim first, drawn as one silhouette under the fills.
std::vector<TShape> IconShapes() {
  const glm::vec4 padRim = Rgb(0.07f, 0.30f, 0.14f), pad = Rgb(0.20f, 0.58f, 0.24f), vein = Rgb(0.14f, 0.46f, 0.19f);
  const glm::vec4 rim = Rgb(0.07f, 0.20f, 0.06f), skin = Rgb(0.44f, 0.78f, 0.20f), leg = Rgb(0.33f, 0.63f, 0.15f);
  const glm::vec4 belly = Rgb(0.88f, 0.93f, 0.62f), white = Rgb(1, 1, 1), pupil = Rgb(0.04f, 0.05f, 0.04f);
  const float o = 5.0f;  // rim width

  std::vector<TShape> s;
  s.push_back(Pad({128, 192}, {124, 60}, padRim, 52, 76));
  s.push_back(Pad({128, 186}, {120, 56}, pad, 52, 76));
  // The angles avoid the notch from 52 to 76, and the vein ends at 100 by 46 stay inside the pad's
  // radii of 120 by 56.
  for (const float deg : {150.0f, 185.0f, 215.0f, 325.0f, 355.0f, 30.0f, 110.0f}) {
    const float a = deg * std::numbers::pi_v<float> / 180.0f;
    s.push_back(Stroke({{128, 186}, {128 + 100 * std::cos(a), 186 + 46 * std::sin(a)}}, 3.0f, vein));
  }
  s.push_back(Ellipse({128, 206}, {78, 16}, Rgb(0, 0, 0, 0.28f)));  // the frog's shadow on the pad

  // Silhouette.
  s.push_back(Ellipse({72, 172}, {38 + o, 26 + o}, rim, -20));
  s.push_back(Ellipse({184, 172}, {38 + o, 26 + o}, rim, 20));
  s.push_back(Ellipse({46, 199}, {25 + o, 9 + o}, rim));
  s.push_back(Ellipse({210, 199}, {25 + o, 9 + o}, rim));
  s.push_back(Ellipse({128, 158}, {58 + o, 50 + o}, rim));
  s.push_back(Ellipse({128, 104}, {74 + o, 48 + o}, rim));
  s.push_back(Disc({84, 66}, 28 + o, rim));
  s.push_back(Disc({172, 66}, 28 + o, rim));
  // A stroke's width spans both sides, so the rim adds o twice: 14 + 10 = 24 leaves 5 units
  // showing on each side of the fill.
  s.push_back(Stroke({{102, 150}, {96, 200}}, 14 + 2 * o, rim));
  s.push_back(Stroke({{154, 150}, {160, 200}}, 14 + 2 * o, rim));
  s.push_back(Ellipse({90, 205}, {17 + o, 7 + o}, rim));
  s.push_back(Ellipse({166, 205}, {17 + o, 7 + o}, rim));

  // Fills.
  s.push_back(Ellipse({72, 172}, {38, 26}, leg, -20));
  s.push_back(Ellipse({184, 172}, {38, 26}, leg, 20));
  s.push_back(Ellipse({46, 199}, {25, 9}, leg));
  s.push_back(Ellipse({210, 199}, {25, 9}, leg));
  s.push_back(Ellipse({128, 158}, {58, 50}, skin));
  // The belly comes after the body it lies on and before the head, which spans y 56 to 152 and so
  // hides the belly's top at 137.
  s.push_back(Ellipse({128, 168}, {36, 31}, belly));
  s.push_back(Ellipse({128, 104}, {74, 48}, skin));
  s.push_back(Disc({84, 66}, 28, skin));
  s.push_back(Disc({172, 66}, 28, skin));
  s.push_back(Stroke({{102, 150}, {96, 200}}, 14, leg));
  s.push_back(Stroke({{154, 150}, {160, 200}}, 14, leg));
  s.push_back(Ellipse({90, 205}, {17, 7}, leg));
  s.push_back(Ellipse({166, 205}, {17, 7}, leg));

  // The face.
  s.push_back(Disc({84, 64}, 20, white));
  s.push_back(Disc({172, 64}, 20, white));
  s.push_back(Disc({89, 67}, 10, pupil));
  s.push_back(Disc({167, 67}, 10, pupil));
  s.push_back(Disc({85, 61}, 4, white));
  s.push_back(Disc({163, 61}, 4, white));
  s.push_back(Disc({117, 94}, 3, rim));
  s.push_back(Disc({139, 94}, 3, rim));
  s.push_back(Ellipse({76, 118}, {11, 8}, Rgb(0.96f, 0.52f, 0.52f, 0.55f)));
  s.push_back(Ellipse({180, 118}, {11, 8}, Rgb(0.96f, 0.52f, 0.52f, 0.55f)));
  s.push_back(Stroke({{82, 110}, {104, 123}, {128, 127}, {152, 123}, {174, 110}}, 5.0f, rim));
  return s;
}

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // Clamping t to the segment gives the round ends: for a (0, 0), b (10, 0) and p (13, 4), t is
  // 1.3, becomes 1, and the distance is 5. A segment of zero length counts as its point a, which
  // avoids a division by zero.
  const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

// Whether the design point p lies inside the shape.
bool Covers(const TShape& s, glm::vec2 p) {
  switch (s.kind) {
    case TShape::Kind::Ellipse: {
      // The point is turned back by the angle instead of turning the ellipse, so after dividing by
      // the radii the test is that of a unit circle.
      const float a = Radians(-s.angle);
      const glm::vec2 d = p - s.centre;
      const glm::vec2 local(d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a));
      const glm::vec2 q = local / s.radii;
      return glm::dot(q, q) <= 1.0f;
    }
    case TShape::Kind::NotchedEllipse: {
      // The angle is measured after scaling by the radii, matching the rim points that SvgElement
      // computes as cos and sin times the radii; measuring it on the unscaled offset would put the
      // notch edges elsewhere.
      const glm::vec2 q = (p - s.centre) / s.radii;
      if (glm::dot(q, q) > 1.0f) return false;
      float deg = std::atan2(q.y, q.x) * 180.0f / std::numbers::pi_v<float>;
      if (deg < 0) deg += 360.0f;
      return deg < s.angle || deg > s.notchEnd;
    }
    case TShape::Kind::Stroke:
      // One hit is enough, so a translucent stroke is blended once even where its segments
      // overlap.
      for (std::size_t i = 0; i + 1 < s.points.size(); ++i)
        if (SegmentDistance(p, s.points[i], s.points[i + 1]) <= s.width * 0.5f) return true;
      return false;
  }
  return false;
}

std::string Hex(glm::vec4 c) {
  // Room for the #, six hex digits and the terminating zero.
  char text[8];
  const auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
  return text;
}

std::string Number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  // The point stops the removal of zeros, so 120.00 becomes 120 and not 12; -0.001 prints as -0.00
  // and ends as 0.
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

std::string Paint(const TShape& s) {
  std::string attrs = "fill=\"" + Hex(s.colour) + "\"";
  if (s.colour.a < 1.0f) attrs += " fill-opacity=\"" + Number(s.colour.a) + "\"";
  return attrs;
}

std::string SvgElement(const TShape& s) {
  switch (s.kind) {
    case TShape::Kind::Ellipse: {
      std::string e = "<ellipse cx=\"" + Number(s.centre.x) + "\" cy=\"" + Number(s.centre.y) + "\" rx=\"" +
                      Number(s.radii.x) + "\" ry=\"" + Number(s.radii.y) + "\" " + Paint(s);
      if (s.angle != 0)
        e += " transform=\"rotate(" + Number(s.angle) + " " + Number(s.centre.x) + " " + Number(s.centre.y) + ")\"";
      return e + "/>";
    }
    case TShape::Kind::NotchedEllipse: {
      // From the centre to the notch's far edge, round the long way to its near edge, and back.
      const auto at = [&](float deg) {
        return Number(s.centre.x + s.radii.x * std::cos(Radians(deg))) + " " +
               Number(s.centre.y + s.radii.y * std::sin(Radians(deg)));
      };
      // The flags 0 1 1 mean no axis rotation, the large arc, and increasing angles. With the
      // notch from 52 to 76 the arc runs 336 degrees; a notch wider than 180 would need the small
      // arc.
      return "<path d=\"M " + Number(s.centre.x) + " " + Number(s.centre.y) + " L " + at(s.notchEnd) + " A " +
             Number(s.radii.x) + " " + Number(s.radii.y) + " 0 1 1 " + at(s.angle) + " Z\" " + Paint(s) + "/>";
    }
    case TShape::Kind::Stroke: {
      std::string points;
      for (const glm::vec2& p : s.points) points += (points.empty() ? "" : " ") + Number(p.x) + "," + Number(p.y);
      std::string e = "<polyline points=\"" + points + "\" fill=\"none\" stroke=\"" + Hex(s.colour) +
                      "\" stroke-width=\"" + Number(s.width) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
      if (s.colour.a < 1.0f) e += " stroke-opacity=\"" + Number(s.colour.a) + "\"";
      return e + "/>";
    }
  }
  return {};
}

}  // namespace

std::string AppIconSvg() {
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
      "<title>Vumli 3D</title>\n";
  for (const TShape& s : IconShapes()) svg += SvgElement(s) + "\n";
  return svg + "</svg>\n";
}

std::vector<std::uint8_t> PaintAppIcon(int size) {
  const std::vector<TShape> shapes = IconShapes();
  // More samples per pixel for the small sizes, where every edge pixel shows.
  const int samples = size <= 64 ? 8 : 4;
  // Design units per pixel: size 16 gives 16, and with 8 samples per axis the points lie 2 units
  // apart, the first at 1.
  const float scale = kDesignSize / static_cast<float>(size);
  std::vector<std::uint8_t> out;
  out.reserve(static_cast<std::size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      glm::vec4 sum(0.0f);  // premultiplied
      for (int sy = 0; sy < samples; ++sy)
        for (int sx = 0; sx < samples; ++sx) {
          const glm::vec2 p((x + (sx + 0.5f) / samples) * scale, (y + (sy + 0.5f) / samples) * scale);
          glm::vec4 c(0.0f);
          // Source-over blending in list order on premultiplied colours: the shadow at opacity
          // 0.28 leaves 0.72 of what lies beneath it.
          for (const TShape& s : shapes)
            if (Covers(s, p)) c = glm::vec4(glm::vec3(s.colour) * s.colour.a, s.colour.a) + c * (1.0f - s.colour.a);
          sum += c;
        }
      sum /= static_cast<float>(samples * samples);
      const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
      // Dividing by alpha returns to straight colours: a pixel half covered by white sums to 0.5
      // in each channel and comes out as 255, 255, 255, 128, without a dark fringe. Where nothing
      // was hit, alpha is 0 and black is written instead of dividing.
      for (int ch = 0; ch < 3; ++ch) out.push_back(byte(sum.a > 0.0f ? sum[ch] / sum.a : 0.0f));
      out.push_back(byte(sum.a));
    }
  return out;
}

}  // namespace assetgen
