#include "engine/triangle_pick.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>
#include <glm/geometric.hpp>
#include <glm/gtc/type_precision.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/camera.h"
#include "engine/render_passes.h"
#include "engine/height_field.h"
#include "engine/scene.h"
#include "engine/scene_objects.h"
#include "engine/scene_view.h"
#include "engine/space_text_mesh.h"
#include "engine/text_objects.h"

namespace engine {
namespace {

// The ray through one pixel's centre, from the near plane (t = 0) to the far plane (t = 1).
struct PixelRay {
  glm::dvec3 from, along;
};

// The best hit of one pixel so far: its depth as the depth buffer holds it, and the place in the
// drawing order of what made it.
struct PixelHit {
  std::uint32_t depth = kFarthest;
  long order = -1;
  TGLBaseSceneObject* object = nullptr;
  static constexpr std::uint32_t kFarthest = ~0u;
};

constexpr int kSquare = 9;
// A frame's depth buffer holds window depth (0 at the near plane, 1 at the far one) in 24 bits.
constexpr double kDepthSteps = 16777215.0;
// The rasteriser places corners on a grid of 1/256 pixel.
constexpr std::int64_t kSubPixels = 256;

class RayCaster {
 public:
  RayCaster(const glm::mat4& view, const glm::mat4& proj, int width, int height, int x, int y,
            std::vector<TGLTrianglePicker::Hit>& hits)
      : viewProjection_(glm::dmat4(proj) * glm::dmat4(view)),
        eye_(glm::inverse(glm::dmat4(view))[3]),
        width_(width),
        height_(height),
        all_(hits) {
    all_.clear();
    const glm::dmat4 toWorld = glm::inverse(viewProjection_);
    // The square as a framebuffer's rows are read, bottom-up, clamped to the view.
    gx_ = std::clamp(x - 1, 0, width - 1);
    gy_ = std::clamp(height - 1 - y - 1, 0, height - 1);
    gw_ = std::min(3, width - gx_);
    gh_ = std::min(3, height - gy_);
    for (int i = 0; i < gw_ * gh_; ++i) {
      const double nx = (gx_ + i % gw_ + 0.5) / width * 2.0 - 1.0, ny = (gy_ + i / gw_ + 0.5) / height * 2.0 - 1.0;
      const glm::dvec4 n = toWorld * glm::dvec4(nx, ny, -1.0, 1.0), f = toWorld * glm::dvec4(nx, ny, 1.0, 1.0);
      const glm::dvec3 nearPoint = glm::dvec3(n) / n.w, farPoint = glm::dvec3(f) / f.w;
      rays_[i] = {nearPoint, farPoint - nearPoint};
    }
  }

  int Rays() const { return gw_ * gh_; }

  // Which rays may meet a sphere around `centre` (world) of `radius`: one bit per ray.
  unsigned RaysNear(const glm::dvec3& centre, double radius) const {
    unsigned mask = 0;
    for (int i = 0; i < Rays(); ++i) {
      const glm::dvec3 d = glm::normalize(rays_[i].along);
      const glm::dvec3 off = centre - rays_[i].from;
      if (glm::length(off - d * glm::dot(off, d)) <= radius) mask |= 1u << i;
    }
    return mask;
  }

  // Tests the triangles (in the frame of `model`) against the rays of `mask`.
  void Cast(const glm::mat4& model, const std::vector<glm::vec3>& vertices, const std::vector<std::uint32_t>& indices,
            bool twoSided, unsigned mask, TGLBaseSceneObject* object, long order) {
    const glm::dmat4 m(model);
    const glm::dmat4 toLocal = glm::inverse(m);
    const bool mirrored = glm::determinant(glm::dmat3(m)) < 0.0;  // turns the winding round
    const glm::dvec3 eye(toLocal * eye_);
    const glm::dmat4 toClip = viewProjection_ * m;
    projected_.assign(vertices.size(), Projected{Projected::kUnknown, {}});
    std::array<PixelRay, kSquare> local{};
    for (int i = 0; i < Rays(); ++i)
      if (mask & (1u << i)) local[i] = {glm::dvec3(toLocal * glm::dvec4(rays_[i].from, 1.0)),
                                        glm::dvec3(toLocal * glm::dvec4(rays_[i].along, 0.0))};
    for (std::size_t k = 0; k + 2 < indices.size(); k += 3) {
      if (indices[k] >= vertices.size() || indices[k + 1] >= vertices.size() || indices[k + 2] >= vertices.size())
        continue;
      const glm::dvec3 a(vertices[indices[k]]), b(vertices[indices[k + 1]]), c(vertices[indices[k + 2]]);
      const glm::dvec3 e1 = b - a, e2 = c - a;
      const glm::dvec3 normal = glm::cross(e1, e2);
      if (normal == glm::dvec3(0.0)) continue;  // a degenerate triangle draws no pixel
      // In front of the eye the rasteriser's own rules decide which pixels the triangle covers
      // and whether it faces away (its winding on the window); one reaching behind the eye
      // (clipped by the frame) is met by the rays within its edges.
      std::array<glm::i64vec2, 3> window{};
      bool inFront = true;
      for (int corner = 0; corner < 3 && inFront; ++corner)
        inFront = WindowPoint(toClip, vertices, indices[k + corner], window[corner]);
      if (inFront) {
        if (OutsideSquare(window)) continue;
        const std::int64_t area = Cross(window[0], window[1], window[2]);
        if (area == 0 || (!twoSided && area < 0)) continue;  // no pixel, or a back face culled
      } else if (!twoSided && ((glm::dot(normal, eye - a) > 0.0) == mirrored)) {
        continue;  // a back face, culled
      }
      for (int i = 0; i < Rays(); ++i) {
        if (!(mask & (1u << i))) continue;
        if (inFront && !Covers(window, PixelCentre(i))) continue;
        const double t = Intersect(local[i], a, e1, e2, !inFront);
        if (t < 0.0 || t > 1.0) continue;
        const std::uint32_t depth = DepthAt(rays_[i].from + rays_[i].along * t);
        all_.push_back({object, depth, i});
        // The depth test passes the nearer and, as the frame's test is "less or equal", the
        // later-drawn of equals.
        PixelHit& best = hits_[i];
        if (depth < best.depth || (depth == best.depth && order >= best.order)) best = {depth, order, object};
      }
    }
  }

  // The nearest hit of the square, the first of equals in the order the pixels are read.
  TGLBaseSceneObject* Nearest() const {
    const PixelHit* nearest = nullptr;
    for (int i = 0; i < Rays(); ++i)
      if (hits_[i].object && (!nearest || hits_[i].depth < nearest->depth)) nearest = &hits_[i];
    return nearest ? nearest->object : nullptr;
  }

 private:
  // Where along the ray it meets the plane of the triangle a, a + e1, a + e2, within the triangle
  // (edges included) when `within`; −1 where not.
  static double Intersect(const PixelRay& ray, const glm::dvec3& a, const glm::dvec3& e1, const glm::dvec3& e2,
                          bool within) {
    const glm::dvec3 p = glm::cross(ray.along, e2);
    const double det = glm::dot(e1, p);
    if (det == 0.0) return -1.0;
    const double inv = 1.0 / det;
    const glm::dvec3 s = ray.from - a;
    const double u = glm::dot(s, p) * inv;
    const glm::dvec3 q = glm::cross(s, e1);
    const double v = glm::dot(ray.along, q) * inv;
    if (within && (u < 0.0 || u > 1.0 || v < 0.0 || u + v > 1.0)) return -1.0;
    return glm::dot(e2, q) * inv;
  }

  // A vertex in window coordinates (rows bottom-up) snapped to the rasteriser's sub-pixel grid,
  // worked out once per mesh; false when it lies behind the eye or beyond the near plane.
  bool WindowPoint(const glm::dmat4& toClip, const std::vector<glm::vec3>& vertices, std::uint32_t index,
                   glm::i64vec2& out) {
    Projected& p = projected_[index];
    if (p.state == Projected::kUnknown) {
      const glm::dvec4 clip = toClip * glm::dvec4(glm::dvec3(vertices[index]), 1.0);
      const double x = (clip.x / clip.w * 0.5 + 0.5) * width_, y = (clip.y / clip.w * 0.5 + 0.5) * height_;
      const bool inFront = clip.w > 0.0 && clip.z >= -clip.w && std::abs(x) < 1e9 && std::abs(y) < 1e9;
      p.state = inFront ? Projected::kInFront : Projected::kBehind;
      if (inFront) p.at = {std::llround(x * kSubPixels), std::llround(y * kSubPixels)};
    }
    out = p.at;
    return p.state == Projected::kInFront;
  }
  // Twice the signed area of from, to, q on the window: above 0 counter-clockwise.
  static std::int64_t Cross(glm::i64vec2 from, glm::i64vec2 to, glm::i64vec2 q) {
    return (to.x - from.x) * (q.y - from.y) - (to.y - from.y) * (q.x - from.x);
  }
  // Whether a triangle's box misses every pixel centre of the square.
  bool OutsideSquare(const std::array<glm::i64vec2, 3>& v) const {
    const glm::i64vec2 low = PixelCentre(0), high = PixelCentre(Rays() - 1);
    return std::max({v[0].x, v[1].x, v[2].x}) < low.x || std::min({v[0].x, v[1].x, v[2].x}) > high.x ||
           std::max({v[0].y, v[1].y, v[2].y}) < low.y || std::min({v[0].y, v[1].y, v[2].y}) > high.y;
  }
  // A pixel's centre on the sub-pixel grid.
  glm::i64vec2 PixelCentre(int i) const {
    return {(gx_ + i % gw_) * kSubPixels + kSubPixels / 2, (gy_ + i / gw_) * kSubPixels + kSubPixels / 2};
  }
  // Whether the rasteriser fills the pixel of centre p: inside every edge, and on an edge only
  // where that is a left edge or a horizontal one below the triangle (so two triangles sharing an
  // edge fill its pixels once). Mesa's rasteriser keeps top and left edges counted in the
  // framebuffer's rows, which an off-screen buffer holds bottom-up: its top is the picture's
  // bottom.
  static bool Covers(std::array<glm::i64vec2, 3> v, glm::i64vec2 p) {
    const std::int64_t area = Cross(v[0], v[1], v[2]);
    if (area == 0) return false;
    if (area < 0) std::swap(v[1], v[2]);  // counter-clockwise from here on
    for (int k = 0; k < 3; ++k) {
      const glm::i64vec2 from = v[k], to = v[(k + 1) % 3];
      const std::int64_t e = Cross(from, to, p);
      if (e < 0) return false;
      if (e == 0) {
        const glm::i64vec2 d = to - from;
        const bool bottomOrLeft = d.y == 0 ? d.x > 0 : d.y < 0;
        if (!bottomOrLeft) return false;
      }
    }
    return true;
  }
  // A world point's window depth as the depth buffer holds it.
  std::uint32_t DepthAt(const glm::dvec3& p) const {
    const glm::dvec4 clip = viewProjection_ * glm::dvec4(p, 1.0);
    const double window = std::clamp(0.5 * clip.z / clip.w + 0.5, 0.0, 1.0);
    return static_cast<std::uint32_t>(std::llround(window * kDepthSteps));
  }

  glm::dmat4 viewProjection_;
  glm::dvec4 eye_;
  int width_ = 0, height_ = 0;
  int gx_ = 0, gy_ = 0, gw_ = 0, gh_ = 0;
  std::array<PixelRay, kSquare> rays_{};
  std::array<PixelHit, kSquare> hits_{};
  std::vector<TGLTrianglePicker::Hit>& all_;
  struct Projected {
    enum : std::uint8_t { kUnknown, kInFront, kBehind } state;
    glm::i64vec2 at;
  };
  std::vector<Projected> projected_;  // the current mesh's vertices, as they are needed
};

// The rays a mesh item's bounding sphere lets through (all of them when it has none).
unsigned RaysNearItem(const RayCaster& caster, const TGLDrawList::MeshItem& item) {
  const unsigned all = (1u << caster.Rays()) - 1u;
  const float r = item.geometry->LocalBoundingRadius();
  if (r < 0.0f) return all;
  const glm::mat4& m = item.model;
  const float scale = std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
  const glm::vec3 centre(m * glm::vec4(item.geometry->LocalBoundingCenter(), 1.0f));
  return caster.RaysNear(glm::dvec3(centre), static_cast<double>(r) * scale * 1.001 + 1e-6);
}

// A sprite's rectangle facing the camera, in its own frame, as the frame draws it.
void SpriteCorners(const TGLSprite& s, const glm::mat4& model, const glm::mat4& view, std::vector<glm::vec3>& out) {
  const glm::mat3 viewRot(view);
  const glm::vec3 right(viewRot[0][0], viewRot[1][0], viewRot[2][0]);
  const glm::vec3 up(viewRot[0][1], viewRot[1][1], viewRot[2][1]);
  const glm::mat3 toLocal = glm::inverse(glm::mat3(model));
  glm::vec3 a = toLocal * right, b = toLocal * up;
  if (glm::length(a) > 0) a = glm::normalize(a) * (s.Width * 0.5f);
  if (glm::length(b) > 0) b = glm::normalize(b) * (s.Height * 0.5f);
  out = {-a - b, a - b, a + b, -a + b};
}

const std::vector<std::uint32_t> kQuad = {0, 1, 2, 0, 2, 3};


}  // namespace

void TGLTrianglePicker::MeshesOf(const TGLBaseSceneObject& geometry, std::vector<MeshView>& out) {
  out.clear();
  const TGLDrawKind kind = geometry.DrawKind();
  if (kind == TGLDrawKind::FreeForm) {
    for (const auto& m : static_cast<const TGLFreeForm&>(geometry).MeshObjects.Items) out.push_back({&m.Vertices, &m.Indices});
    return;
  }
  const auto* text = kind == TGLDrawKind::SpaceText ? static_cast<const TGLSpaceText*>(&geometry) : nullptr;
  const auto* field = kind == TGLDrawKind::HeightField ? static_cast<const TGLHeightField*>(&geometry) : nullptr;
  if (!text && !field) return;
  BuiltMesh& built = built_[&geometry];
  const bool same = built.version == geometry.StructureVersion() && !built.mesh.Indices.empty() &&
                    (!text || (built.text == text->Text() && built.font == text->FontName &&
                               built.extrusion == text->Extrusion));
  if (!same) {
    built.version = geometry.StructureVersion();
    built.mesh = {};
    if (text) {
      built.text = text->Text();
      built.font = text->FontName;
      built.extrusion = text->Extrusion;
      built.mesh = BuildSpaceTextMesh(text->Text(), text->FontName, text->Extrusion);
    } else {
      const std::vector<TGLHeightField::Sample>& samples = field->Samples();
      const auto nx = static_cast<std::uint32_t>(field->XSampleCount());
      const auto ny = nx ? static_cast<std::uint32_t>(samples.size() / nx) : 0u;
      for (const auto& s : samples) built.mesh.Vertices.push_back(s.position);
      auto at = [&](std::uint32_t i, std::uint32_t j) { return j * nx + i; };
      for (std::uint32_t j = 0; j + 1 < ny; ++j)
        for (std::uint32_t i = 0; i + 1 < nx; ++i)
          built.mesh.Indices.insert(built.mesh.Indices.end(), {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j),
                                                               at(i + 1, j + 1), at(i, j + 1)});
    }
  }
  built.used = true;
  out.push_back({&built.mesh.Vertices, &built.mesh.Indices});
}

TGLBaseSceneObject* TGLTrianglePicker::Pick(TGLScene& scene, const TGLCamera& camera, int width, int height, int x,
                                            int y, float pixelRatio) {
  if (width <= 0 || height <= 0) return nullptr;
  const glm::mat4 view = camera.ViewMatrix();
  const glm::mat4 proj = camera.ProjectionMatrix(width, height, pixelRatio > 0.0f ? pixelRatio : 1.0f);
  BuildDrawList(list_, scene, camera, proj * view, false);
  RayCaster caster(view, proj, width, height, x, y, hits_);
  for (auto& [owner, built] : built_) built.used = false;

  // The passes of a drawing of object ids, in its order, so the later-drawn of equals wins.
  long order = 0;
  auto castMeshes = [&](const std::vector<const TGLDrawList::MeshItem*>& items) {
    for (const TGLDrawList::MeshItem* item : items) {
      ++order;
      const unsigned mask = RaysNearItem(caster, *item);
      if (!mask) continue;
      MeshesOf(*item->geometry, meshes_);
      for (const MeshView& mesh : meshes_)
        caster.Cast(item->model, *mesh.vertices, *mesh.indices, item->twoSided, mask, item->object, order);
    }
  };
  auto castSprites = [&](const TRenderPass& pass) {
    for (const auto& item : list_.sprites) {
      if (item.inSky != pass.inSky || item.sprite->EffectiveMaterial().Blended() != pass.blended) continue;
      ++order;
      SpriteCorners(*item.sprite, item.model, view, corners_);
      caster.Cast(item.model, corners_, kQuad, true, (1u << caster.Rays()) - 1u, item.sprite, order);
    }
  };
  for (const TRenderPass& pass : kObjectIdPasses) {
    switch (pass.items) {
      case TPassItems::OpaqueMeshes: castMeshes(opaqueOrder_.Of(list_.opaque, view)); break;
      case TPassItems::BlendedMeshes: castMeshes(blendedOrder_.Of(list_.blended, view)); break;
      case TPassItems::Sprites: castSprites(pass); break;
      case TPassItems::Sky:
      case TPassItems::Particles:
      case TPassItems::Hud: break;  // nothing to pick
    }
  }

  std::erase_if(built_, [](const auto& entry) { return !entry.second.used; });  // their owners are gone or hidden
  return caster.Nearest();
}

TGLBaseSceneObject* TGLTrianglePicker::Pick(TGLSceneView& view, int x, int y) {
  if (!view.Scene || !view.Camera) return nullptr;
  const qreal ratio = view.PixelRatio();  // device pixels, as a frame is drawn
  const QSize pixels = view.DevicePixels();
  return Pick(*view.Scene, *view.Camera, pixels.width(), pixels.height(), static_cast<int>(x * ratio),
              static_cast<int>(y * ratio), static_cast<float>(ratio));
}

}  // namespace engine
