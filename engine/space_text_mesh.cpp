#include "engine/space_text_mesh.h"

#include <GL/glu.h>
#include <QFont>
#include <QPainterPath>

#include <glm/geometric.hpp>
#include <array>
#include <deque>
#include <list>
#include <memory>
#include <stdexcept>

#ifndef CALLBACK
#define CALLBACK
#endif

namespace engine {
namespace {

constexpr double kPixelSize = 64.0;  // outlines are taken at this size, then scaled to one unit

// Collects the triangles GLU's tessellator produces (edge flags force plain triangles).
struct CapTessellation {
  std::vector<glm::vec2> triangles;
  std::list<std::array<GLdouble, 3>> combined;  // stable storage for vertices made at crossings
  bool failed = false;
};

void CALLBACK OnVertex(void* vertex, void* user) {
  const auto* v = static_cast<const GLdouble*>(vertex);
  static_cast<CapTessellation*>(user)->triangles.emplace_back(float(v[0]), float(v[1]));
}
void CALLBACK OnCombine(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* user) {
  auto* t = static_cast<CapTessellation*>(user);
  t->combined.push_back({coords[0], coords[1], coords[2]});
  *out = t->combined.back().data();
}
void CALLBACK OnEdgeFlag(GLboolean) {}
void CALLBACK OnBegin(GLenum) {}
void CALLBACK OnEnd() {}
void CALLBACK OnError(GLenum, void* user) { static_cast<CapTessellation*>(user)->failed = true; }

struct TessDeleter {
  void operator()(GLUtesselator* t) const { gluDeleteTess(t); }
};

std::vector<glm::vec2> TessellateCaps(const QList<QPolygonF>& contours) {
  std::unique_ptr<GLUtesselator, TessDeleter> tess(gluNewTess());
  if (!tess) throw std::runtime_error("space text: no tessellator");
  using Fn = void(CALLBACK*)();
  gluTessCallback(tess.get(), GLU_TESS_VERTEX_DATA, reinterpret_cast<Fn>(&OnVertex));
  gluTessCallback(tess.get(), GLU_TESS_COMBINE_DATA, reinterpret_cast<Fn>(&OnCombine));
  gluTessCallback(tess.get(), GLU_TESS_EDGE_FLAG, reinterpret_cast<Fn>(&OnEdgeFlag));
  gluTessCallback(tess.get(), GLU_TESS_BEGIN, reinterpret_cast<Fn>(&OnBegin));
  gluTessCallback(tess.get(), GLU_TESS_END, reinterpret_cast<Fn>(&OnEnd));
  gluTessCallback(tess.get(), GLU_TESS_ERROR_DATA, reinterpret_cast<Fn>(&OnError));
  gluTessProperty(tess.get(), GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
  gluTessNormal(tess.get(), 0, 0, 1);

  CapTessellation result;
  std::deque<std::array<GLdouble, 3>> points;  // the tessellator keeps pointers into it: never moves
  gluTessBeginPolygon(tess.get(), &result);
  for (const auto& contour : contours) {
    gluTessBeginContour(tess.get());
    for (const QPointF& p : contour) {
      points.push_back({p.x(), p.y(), 0.0});
      gluTessVertex(tess.get(), points.back().data(), points.back().data());
    }
    gluTessEndContour(tess.get());
  }
  gluTessEndPolygon(tess.get());
  if (result.failed) throw std::runtime_error("space text: outline could not be tessellated");
  return result.triangles;
}

void AddVertex(TMeshObject& m, const glm::vec3& p, const glm::vec3& n) {
  m.Indices.push_back(static_cast<std::uint32_t>(m.Vertices.size()));
  m.Vertices.push_back(p);
  m.Normals.push_back(n);
  m.TexCoords.emplace_back(p.x, p.y);
}

}  // namespace

TMeshObject BuildSpaceTextMesh(const std::string& utf8Text, const std::string& fontFamily, float extrusion) {
  QFont font(QString::fromStdString(fontFamily));
  font.setPixelSize(static_cast<int>(kPixelSize));
  QPainterPath path;
  path.addText(0, 0, font, QString::fromUtf8(utf8Text.data(), static_cast<qsizetype>(utf8Text.size())));
  // Qt's y points down; ours up. Scale to one unit per em.
  QList<QPolygonF> contours = path.toSubpathPolygons(QTransform::fromScale(1.0 / kPixelSize, -1.0 / kPixelSize));
  for (auto& c : contours)
    if (c.size() > 1 && c.front() == c.back()) c.removeLast();

  TMeshObject mesh;
  mesh.Name = utf8Text;
  const auto caps = TessellateCaps(contours);
  for (std::size_t i = 0; i + 2 < caps.size(); i += 3) {
    glm::vec2 a = caps[i], b = caps[i + 1], c = caps[i + 2];
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (area < 0) std::swap(b, c);  // counter-clockwise seen from the front
    AddVertex(mesh, {a, 0}, {0, 0, 1});
    AddVertex(mesh, {b, 0}, {0, 0, 1});
    AddVertex(mesh, {c, 0}, {0, 0, 1});
    if (extrusion > 0) {
      AddVertex(mesh, {a, -extrusion}, {0, 0, -1});
      AddVertex(mesh, {c, -extrusion}, {0, 0, -1});
      AddVertex(mesh, {b, -extrusion}, {0, 0, -1});
    }
  }
  if (extrusion > 0)
    for (const auto& contour : contours)
      for (qsizetype i = 0; i < contour.size(); ++i) {
        const QPointF& p = contour[i];
        const QPointF& q = contour[(i + 1) % contour.size()];
        const glm::vec2 a(p.x(), p.y()), b(q.x(), q.y());
        if (a == b) continue;
        const glm::vec2 d = glm::normalize(b - a);
        const glm::vec3 n(d.y, -d.x, 0);  // walls are drawn two-sided, so either sense lights alike
        AddVertex(mesh, {a, 0}, n);
        AddVertex(mesh, {a, -extrusion}, n);
        AddVertex(mesh, {b, -extrusion}, n);
        AddVertex(mesh, {a, 0}, n);
        AddVertex(mesh, {b, -extrusion}, n);
        AddVertex(mesh, {b, 0}, n);
      }
  return mesh;
}

}  // namespace engine
