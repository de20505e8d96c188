#include "engine/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <tuple>

#include <QOpenGLContext>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "engine/bitmap_font.h"
#include "engine/camera.h"
#include "engine/draw_list.h"
#include "engine/height_field.h"
#include "engine/scene.h"
#include "engine/sky_dome.h"
#include "engine/space_text_mesh.h"
#include "engine/renderer_parts.h"
#include "engine/text_objects.h"

namespace engine {


using namespace renderer_parts;

namespace {

constexpr float kPi = 3.14159265358979323846f;

// The sky dome's bands as coloured triangles on the unit sphere (zenith +Z).
template <class V>
void AppendSkyBands(const TGLSkyDome& dome, std::vector<V>& out) {
  for (const auto& band : dome.Bands) {
    const int slices = std::max(band.Slices, 3), stacks = std::max(band.Stacks, 1);
    for (int s = 0; s < stacks; ++s) {
      const float t0 = float(s) / stacks, t1 = float(s + 1) / stacks;
      const float e0 = glm::radians(band.StartAngle + (band.StopAngle - band.StartAngle) * t0);
      const float e1 = glm::radians(band.StartAngle + (band.StopAngle - band.StartAngle) * t1);
      const glm::vec4 c0 = glm::mix(band.StartColor, band.StopColor, t0);
      const glm::vec4 c1 = glm::mix(band.StartColor, band.StopColor, t1);
      for (int k = 0; k < slices; ++k) {
        const float a0 = 2 * kPi * k / slices, a1 = 2 * kPi * (k + 1) / slices;
        auto at = [](float e, float a) { return glm::vec3(std::cos(e) * std::cos(a), std::cos(e) * std::sin(a), std::sin(e)); };
        V p00{at(e0, a0)}, p01{at(e0, a1)}, p10{at(e1, a0)}, p11{at(e1, a1)};
        p00.color = p01.color = c0;
        p10.color = p11.color = c1;
        out.insert(out.end(), {p00, p01, p11, p00, p11, p10});
      }
    }
  }
}

}  // namespace

TGLRenderer::TGLRenderer(std::shared_ptr<TGpuResources> resources)
    : resources_(resources ? std::move(resources) : std::make_shared<TGpuResources>()) {}
// Without Release(), and its context not current, the context has gone (or will go before
// another one can use these names): its own objects go with it.
TGLRenderer::~TGLRenderer() {
  if (initialized_ && context_ && context_ == QOpenGLContext::currentContext()) Release();
  std::apply([](auto&... object) { (object.Abandon(), ...); }, OwnObjects());
}

void TGLRenderer::Flush() {
  const bool lit = st_.mode == kLit;
  unsigned variant = static_cast<unsigned>(st_.mode);
  if (lit && st_.textured) variant |= soTextured;
  // A decal texture without transparency replaces the lit colour entirely: no lighting needed.
  if (lit && st_.lighting && !(st_.textured && st_.opaqueDecal)) variant |= soLighting;
  // Under an opaque decal the alpha is the material's own: the test can only fail when that is 0.
  const bool alphaDecided = lit && st_.textured && st_.opaqueDecal && st_.diffuse.a > 0.0f;
  if (st_.alphaTest && st_.mode != kId && !alphaDecided) variant |= soAlphaTest;
  if (st_.fog && st_.mode != kId) variant |= soFog;
  if (st_.skyDepth) variant |= soSkyDepth;
  resources_->Programs().Use(variant, st_);
}

void TGLRenderer::Init() {
  if (initialized_) {
    resources_->FollowCurrentContext();
    return;
  }
  initializeOpenGLFunctions();
  context_ = QOpenGLContext::currentContext();
  // A store from contexts this one does not share with is of no use here: start one of its own.
  if (context_ && !resources_->UsableIn(*context_)) resources_ = std::make_shared<TGpuResources>();
  resources_->Attach();
  initialized_ = true;
}

void TGLRenderer::ForgetGoneOwners() {
  hudFonts_.ForgetGoneFonts();  // first: their images go now, and their textures below
  resources_->ForgetGoneOwners();
}

void TGLRenderer::Release() {
  if (!initialized_) return;
  std::apply([](auto&... object) { (object.Reset(), ...); }, OwnObjects());
  pickWidth_ = pickHeight_ = 0;
  hudFonts_.Clear();
  resources_->Detach();  // frees the fonts' textures, and everything when no other renderer draws
  context_ = nullptr;
  initialized_ = false;
}

void TGLRenderer::UploadMesh(GpuMesh& gpu, const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
  glBindBuffer(GL_ARRAY_BUFFER, resources_->BufferId(gpu.vbo));
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, resources_->BufferId(gpu.ibo));
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * 4), indices.data(), GL_STATIC_DRAW);
  gpu.indexCount = static_cast<GLsizei>(indices.size());
}

// The mesh of a free form, space text or height field, uploaded once per structure change.
TGLRenderer::GpuMesh* TGLRenderer::MeshFor(const TGLBaseSceneObject& owner) {
  GpuMesh& gpu = resources_->MeshOf(owner);
  if (gpu.version == owner.StructureVersion()) return &gpu;
  gpu.version = owner.StructureVersion();
  std::vector<Vertex>& vertices = meshVertices_;
  std::vector<std::uint32_t>& indices = meshIndices_;
  vertices.clear();
  indices.clear();
  auto addMesh = [&](const TMeshObject& m) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (std::size_t i = 0; i < m.Vertices.size(); ++i) {
      Vertex v{m.Vertices[i]};
      if (i < m.Normals.size()) v.normal = m.Normals[i];
      if (i < m.TexCoords.size()) v.tex = m.TexCoords[i];
      vertices.push_back(v);
    }
    for (auto i : m.Indices) indices.push_back(base + i);
  };
  const TGLDrawKind kind = owner.DrawKind();
  if (kind == TGLDrawKind::FreeForm) {
    for (const auto& m : static_cast<const TGLFreeForm&>(owner).MeshObjects.Items) addMesh(m);
  } else if (kind == TGLDrawKind::SpaceText) {
    const auto& text = static_cast<const TGLSpaceText&>(owner);
    addMesh(BuildSpaceTextMesh(text.Text(), text.FontName, text.Extrusion));
  } else if (kind == TGLDrawKind::HeightField) {
    const auto* hf = static_cast<const TGLHeightField*>(&owner);
    std::vector<TGLHeightField::Sample>& samples = fieldSamples_;
    hf->BuildSamples(samples);
    const auto nx = static_cast<std::uint32_t>(hf->XSampleCount());
    const auto ny = nx ? static_cast<std::uint32_t>(samples.size() / nx) : 0u;
    for (const auto& s : samples) vertices.push_back(Vertex{s.position, {0, 0, 1}, s.texPoint});
    auto at = [&](std::uint32_t i, std::uint32_t j) { return j * nx + i; };
    for (std::uint32_t j = 0; j < ny; ++j)
      for (std::uint32_t i = 0; i < nx; ++i) {
        // Normal from the neighbours' heights.
        const float hx = vertices[at(std::min(i + 1, nx - 1), j)].pos.z - vertices[at(i ? i - 1 : 0, j)].pos.z;
        const float hy = vertices[at(i, std::min(j + 1, ny - 1))].pos.z - vertices[at(i, j ? j - 1 : 0)].pos.z;
        vertices[at(i, j)].normal = glm::normalize(glm::vec3(-hx, -hy, 2.0f));
        if (i + 1 < nx && j + 1 < ny)
          indices.insert(indices.end(), {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i, j + 1)});
      }
  }
  UploadMesh(gpu, vertices, indices);
  return &gpu;
}

// A sky dome's bands and stars, uploaded again only when the dome's bands or stars (or the pixel
// ratio the stars' sizes follow) have changed.
const TGpuResources::Sky& TGLRenderer::SkyFor(const TGLSkyDome& dome) {
  TGpuResources::Sky& gpu = resources_->SkyOf(dome);
  if (gpu.uploaded && gpu.bandsFrom == dome.Bands && gpu.starsFrom == dome.Stars && gpu.pixelRatio == pixelRatio_)
    return gpu;
  std::vector<Vertex>& vertices = stream_;
  vertices.clear();
  AppendSkyBands(dome, vertices);
  glBindBuffer(GL_ARRAY_BUFFER, resources_->BufferId(gpu.bands));
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
  gpu.bandVertices = static_cast<GLsizei>(vertices.size());
  vertices.clear();
  for (const auto& star : dome.Stars) {
    Vertex v{TGLSkyDome::StarDirection(star)};
    v.tex = {TGLSkyDome::StarPointSize(star.Magnitude) * pixelRatio_, 0.0f};
    vertices.push_back(v);
  }
  glBindBuffer(GL_ARRAY_BUFFER, resources_->BufferId(gpu.stars));
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
  gpu.starVertices = static_cast<GLsizei>(vertices.size());
  gpu.bandsFrom = dome.Bands;
  gpu.starsFrom = dome.Stars;
  gpu.pixelRatio = pixelRatio_;
  gpu.uploaded = true;
  return gpu;
}

void TGLRenderer::BindVertexArrays(GLuint vbo) {
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, pos)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, tex)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
}

void TGLRenderer::BindInstances(GLuint buffer, std::size_t firstInstance) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  const auto stride = static_cast<GLsizei>(sizeof(Instance));
  const std::size_t base = firstInstance * sizeof(Instance);
  for (int c = 0; c < 4; ++c) {
    glEnableVertexAttribArray(4 + c);
    glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(Instance, model) + c * sizeof(glm::vec4)));
    glVertexAttribDivisor(4 + c, 1);
  }
  glEnableVertexAttribArray(8);
  glVertexAttribPointer(8, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(Instance, id)));
  glVertexAttribDivisor(8, 1);
}

// One transform and id for the streamed draws that follow.
void TGLRenderer::SetConstantInstance(const glm::mat4& model, float id) {
  const Instance one{model, id};
  glBindBuffer(GL_ARRAY_BUFFER, Name(singleInstanceVbo_));
  glBufferData(GL_ARRAY_BUFFER, sizeof one, &one, GL_STREAM_DRAW);
  BindInstances(Name(singleInstanceVbo_), 0);
}

void TGLRenderer::DrawStream(GLenum mode, std::span<const Vertex> vertices) {
  if (vertices.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, Name(streamVbo_));
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
  BindVertexArrays(Name(streamVbo_));
  Flush();
  glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
  ++drawCalls_;
}

void TGLRenderer::ApplyMaterial(const TGLMaterial& m, bool picking) {
  const bool additive = m.BlendingMode == TBlendingMode::bmAdditive;
  if (picking) {
    glDisable(GL_BLEND);
  } else if (additive) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  } else {
    glDisable(GL_BLEND);
  }
  st_.alphaTest = additive ? 1 : 0;
  st_.ambient = m.Ambient;
  st_.diffuse = m.Diffuse;
  st_.emission = m.Emission;
  const bool textured = m.Texture.Enabled() && !picking;
  st_.textured = textured;
  st_.opaqueDecal = false;
  if (textured) {
    const TGpuResources::Texture& t = resources_->TextureOf(*m.Texture.Image);
    glBindTexture(GL_TEXTURE_2D, t.Id());
    st_.opaqueDecal = t.opaque;
  }
}

float TGLRenderer::IdOf(TGLBaseSceneObject* o) {
  idObjects_.push_back(o);
  return static_cast<float>(idObjects_.size());
}

const std::vector<const TGLDrawList::MeshItem*>& TGLRenderer::OpaqueOrder(const std::vector<TGLDrawList::MeshItem>& items) {
  return opaqueOrder_.Of(items, view_);
}

// Blended meshes farthest first: a near one, which writes depth as its material leaves it, must
// not hide a farther one drawn after it (the water behind the selector).
const std::vector<const TGLDrawList::MeshItem*>& TGLRenderer::BlendedOrder(const std::vector<TGLDrawList::MeshItem>& items) {
  orderEntries_.clear();
  for (const auto& item : items) orderEntries_.push_back({&item, -(view_ * item.model[3]).z});
  // Ties keep the list's order: its items lie in one vector, in that order.
  std::sort(orderEntries_.begin(), orderEntries_.end(),
            [](const OrderEntry& a, const OrderEntry& b) { return a.depth != b.depth ? a.depth > b.depth : a.item < b.item; });
  blendedSorted_.clear();
  for (const OrderEntry& entry : orderEntries_) blendedSorted_.push_back(entry.item);
  return blendedSorted_;
}

// Draws meshes in the given order; neighbours of one geometry and material share an instanced draw call.
void TGLRenderer::DrawMeshes(const std::vector<const TGLDrawList::MeshItem*>& sorted, bool picking) {
  std::vector<Instance>& instances = instances_;
  instances.clear();
  // Each instance carries its model-view matrix: one matrix product per instance, not per vertex.
  for (auto* item : sorted) instances.push_back({view_ * item->model, picking ? IdOf(item->object) : 0.0f});
  if (instances.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, Name(instanceVbo_));
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(Instance)), instances.data(), GL_STREAM_DRAW);

  std::size_t start = 0;
  while (start < sorted.size()) {
    std::size_t end = start + 1;
    while (end < sorted.size() && sorted[end]->material == sorted[start]->material &&
           sorted[end]->geometry == sorted[start]->geometry && sorted[end]->twoSided == sorted[start]->twoSided)
      ++end;
    const auto& first = *sorted[start];
    GpuMesh* mesh = MeshFor(*first.geometry);
    if (mesh->indexCount > 0) {
      ApplyMaterial(*first.material, picking);
      if (first.twoSided) glDisable(GL_CULL_FACE); else glEnable(GL_CULL_FACE);
      BindVertexArrays(mesh->vbo.Id());
      BindInstances(Name(instanceVbo_), start);
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh->ibo.Id());
      st_.view = glm::mat4(1.0f);
      Flush();
      st_.view = view_;
      glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(end - start));
      ++drawCalls_;
    }
    start = end;
  }
  glEnable(GL_CULL_FACE);
}

// Sky domes around the camera: bands and stars behind everything, no depth writes, no fog, no
// culling. They are drawn after the opaque objects on the far plane, so they only fill what
// nothing covers: the same picture as drawing them first, with less shading.
void TGLRenderer::DrawSky(const TGLDrawList& list, const TGLCamera& camera) {
  const float radius = 0.95f * camera.FarPlane();
  st_.skyDepth = true;
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  st_.fog = 0;
  st_.alphaTest = 0;
  st_.textured = 0;
  for (const auto& sky : list.skies) {
    SetConstantInstance(glm::scale(sky.frame, glm::vec3(radius)), 0.0f);
    glDisable(GL_BLEND);
    st_.mode = kColor;
    const TGpuResources::Sky& gpu = SkyFor(*sky.dome);
    if (gpu.bandVertices > 0) {
      BindVertexArrays(gpu.bands.Id());
      Flush();
      glDrawArrays(GL_TRIANGLES, 0, gpu.bandVertices);
      ++drawCalls_;
    }
    if (gpu.starVertices == 0) continue;
    // The stars stay where they are; only their colours (twinkling) are sent each frame.
    std::vector<glm::vec4>& colours = starColors_;
    colours.clear();
    const bool twinkle = (sky.dome->Options & sdoTwinkle) != 0;
    std::uniform_real_distribution<float> flicker(0.4f, 1.0f);
    for (const auto& star : sky.dome->Stars) colours.emplace_back(star.Color * (twinkle ? flicker(twinkle_) : 1.0f), 1.0f);
    BindVertexArrays(gpu.stars.Id());
    glBindBuffer(GL_ARRAY_BUFFER, Name(starColorVbo_));
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(colours.size() * sizeof(glm::vec4)), colours.data(), GL_STREAM_DRAW);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(glm::vec4), nullptr);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    st_.pointScale = 0.0f;
    st_.mode = kPoint;
    Flush();
    glDrawArrays(GL_POINTS, 0, gpu.starVertices);
    ++drawCalls_;
  }
  st_.skyDepth = false;
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
}

// Camera-facing rectangles: corners ±a ±b, a and b the view's right and up directions in the
// sprite's own frame scaled to half its width and height; the sprite's transform then applies.
void TGLRenderer::DrawSprites(const TGLDrawList& list, bool inSky, bool blended, bool picking) {
  const glm::mat3 viewRot(view_);
  const glm::vec3 right(viewRot[0][0], viewRot[1][0], viewRot[2][0]);
  const glm::vec3 up(viewRot[0][1], viewRot[1][1], viewRot[2][1]);
  glDisable(GL_CULL_FACE);
  for (const auto& item : list.sprites) {
    const TGLSprite& s = *item.sprite;
    const TGLMaterial& mat = s.EffectiveMaterial();
    if (item.inSky != inSky || mat.Blended() != blended) continue;
    const glm::mat3 toLocal = glm::inverse(glm::mat3(item.model));
    glm::vec3 a = toLocal * right, b = toLocal * up;
    if (glm::length(a) > 0) a = glm::normalize(a) * (s.Width * 0.5f);
    if (glm::length(b) > 0) b = glm::normalize(b) * (s.Height * 0.5f);
    // Textures hold the image's top row at v = 0: the bottom corners take v = 1 (unless mirrored).
    const float u0 = s.MirrorU ? 1.0f : 0.0f, u1 = 1.0f - u0, v0 = s.MirrorV ? 0.0f : 1.0f, v1 = 1.0f - v0;
    const Vertex bl{-a - b, {0, 0, 1}, {u0, v0}}, br{a - b, {0, 0, 1}, {u1, v0}}, tr{a + b, {0, 0, 1}, {u1, v1}},
        tl{-a + b, {0, 0, 1}, {u0, v1}};
    ApplyMaterial(mat, picking);
    st_.lighting = 0;
    glDepthMask(s.NoZWrite && !picking ? GL_FALSE : GL_TRUE);
    SetConstantInstance(item.model, picking ? IdOf(item.sprite) : 0.0f);
    const Vertex corners[] = {bl, br, tr, bl, tr, tl};
    DrawStream(GL_TRIANGLES, corners);
  }
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}

void TGLRenderer::DrawParticles(const TGLDrawList& list, int height) {
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  st_.mode = kPoint;
  st_.alphaTest = 1;
  st_.pointScale = proj_[1][1] * 0.5f * float(height);
  SetConstantInstance(glm::mat4(1.0f), 0.0f);
  for (const TGLParticles* p : list.particles) {
    std::vector<Vertex>& points = stream_;
    points.clear();
    for (std::size_t i = 0; i < p->Positions.size(); ++i) {
      Vertex v{p->Positions[i]};
      v.tex = {p->Size, 0.0f};
      v.color = i < p->Colors.size() ? p->Colors[i] : glm::vec4(1.0f);
      points.push_back(v);
    }
    glDepthMask(p->NoZWrite ? GL_FALSE : GL_TRUE);
    DrawStream(GL_POINTS, points);
  }
  st_.pointScale = 0.0f;
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void TGLRenderer::SetFrameUniforms(const TGLDrawList& list, bool picking) {
  st_.view = view_;
  st_.proj = proj_;
    st_.pointScale = 0.0f;
  const bool fog = settings_.FogEnabled && !picking;
  st_.fog = fog ? 1 : 0;
  st_.fogStart = settings_.FogStart;
  st_.fogEnd = settings_.FogEnd == settings_.FogStart ? settings_.FogStart + 1 : settings_.FogEnd;
  st_.fogColor = settings_.FogColor;
  const bool lit = list.light != nullptr && !picking;
  st_.lighting = lit ? 1 : 0;
  if (lit) {
    // The light is far away: one direction for the whole scene, in eye space.
    const glm::vec3 eyeLight(view_ * glm::vec4(list.lightPosition, 1.0f));
    st_.lightDir = glm::normalize(eyeLight);
    st_.lightAmbient = list.light->Ambient;
    st_.lightDiffuse = list.light->Diffuse;
  }
  st_.mode = picking ? kId : kLit;
}

void TGLRenderer::DrawScene(TGLScene& scene, const TGLCamera& camera, int width, int height, bool picking) {
  view_ = camera.ViewMatrix();
  proj_ = camera.ProjectionMatrix(width, height, pixelRatio_);
  BuildDrawList(list_, scene, camera, proj_ * view_, !picking);
  const TGLDrawList& list = list_;
  glBindVertexArray(Name(vao_));
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
  glEnable(GL_PROGRAM_POINT_SIZE);
  glEnable(GL_MULTISAMPLE);  // smooth edges where the view has samples; no effect where it has none

  SetFrameUniforms(list, picking);
  DrawMeshes(OpaqueOrder(list.opaque), picking);
  st_.lighting = 0;
  DrawSprites(list, false, false, picking);
  if (!picking) DrawSky(list, camera);
  // The sky's own sprites stay in place around the camera and are part of the sky: no fog.
  st_.fog = 0;
  st_.mode = picking ? kId : kLit;
  DrawSprites(list, true, false, picking);
  DrawSprites(list, true, true, picking);
  SetFrameUniforms(list, picking);
  DrawMeshes(BlendedOrder(list.blended), picking);
  st_.lighting = 0;
  DrawSprites(list, false, true, picking);
  if (!picking) {
    DrawParticles(list, height);
    DrawHud(list, width, height);
  }
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  glUseProgram(0);
}

void TGLRenderer::Render(TGLScene& scene, const TGLCamera& camera, const TGLRenderSettings& settings, int width,
                         int height, unsigned framebuffer, float pixelRatio) {
  Init();
  pixelRatio_ = pixelRatio > 0.0f ? pixelRatio : 1.0f;
  settings_ = settings;
  drawCalls_ = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, width, height);
  glDepthMask(GL_TRUE);
  glClearColor(settings.BackgroundColor.r, settings.BackgroundColor.g, settings.BackgroundColor.b,
               settings.BackgroundColor.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  idObjects_.clear();
  ForgetGoneOwners();
  DrawScene(scene, camera, width, height, false);
}

// Picking draws object ids with the same transforms as the picture into an off-screen buffer,
// only inside the 3 × 3 square, and takes the nearest id found there.
TGLBaseSceneObject* TGLRenderer::Pick(TGLScene& scene, const TGLCamera& camera, int width, int height, int x, int y,
                                      unsigned framebuffer, float pixelRatio) {
  Init();
  pixelRatio_ = pixelRatio > 0.0f ? pixelRatio : 1.0f;
  if (width <= 0 || height <= 0) return nullptr;
  if (!pickFbo_.Id() || pickWidth_ != width || pickHeight_ != height) {
    glBindRenderbuffer(GL_RENDERBUFFER, Name(pickColor_));
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, Name(pickDepth_));
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, Name(pickFbo_));
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pickColor_.Id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, pickDepth_.Id());
    pickWidth_ = width;
    pickHeight_ = height;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, pickFbo_.Id());
  glViewport(0, 0, width, height);
  const int gx = std::clamp(x - 1, 0, width - 1), gy = std::clamp(height - 1 - y - 1, 0, height - 1);
  const int gw = std::min(3, width - gx), gh = std::min(3, height - gy);
  glEnable(GL_SCISSOR_TEST);
  glScissor(gx, gy, gw, gh);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  idObjects_.clear();
  drawCalls_ = 0;
  DrawScene(scene, camera, width, height, true);
  std::uint8_t ids[9 * 4] = {};
  float depths[9] = {};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(gx, gy, gw, gh, GL_RGBA, GL_UNSIGNED_BYTE, ids);
  glReadPixels(gx, gy, gw, gh, GL_DEPTH_COMPONENT, GL_FLOAT, depths);
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  TGLBaseSceneObject* nearest = nullptr;
  float nearestDepth = 2.0f;
  for (int i = 0; i < gw * gh; ++i) {
    const std::size_t id = ids[i * 4] | ids[i * 4 + 1] << 8 | ids[i * 4 + 2] << 16;
    if (id == 0 || id > idObjects_.size()) continue;
    if (depths[i] < nearestDepth) {
      nearestDepth = depths[i];
      nearest = idObjects_[id - 1];
    }
  }
  idObjects_.clear();
  return nearest;
}

}  // namespace engine
