// The renderer's frame: its GL objects, the meshes and sky it uploads, and the passes it draws.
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
    // The lower limits avoid a division by zero and give the band a closed ring.
    const int slices = std::max(band.Slices, 3), stacks = std::max(band.Stacks, 1);
    for (int s = 0; s < stacks; ++s) {
      // A stack's upper fraction is computed just as the next stack's lower one, so the rows meet
      // without a gap. With 3 stacks from 0 to 30 degrees, stack 1 runs from 10 to 20.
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
  for (HudQuads& quads : hudQuads_) quads.vbo.Abandon();
}

// Builds the variant from the mode plus option bits and selects its program with the current st_.
// Texture and lighting bits are added in lit mode alone, so a value left in st_.textured by an
// earlier material does not affect colour or point draws.
void TGLRenderer::Flush() {
  const bool lit = st_.mode == kLit;
  unsigned variant = static_cast<unsigned>(st_.mode);
  if (lit && st_.textured) variant |= soTextured;
  // A decal texture without transparency replaces the lit colour entirely: no lighting needed.
  if (lit && st_.lighting && !(st_.textured && st_.opaqueDecal)) variant |= soLighting;
  // Under an opaque decal the alpha is the material's own: the test can only fail when that is 0.
  const bool alphaDecided = lit && st_.textured && st_.opaqueDecal && st_.diffuse.a > 0.0f;
  // The id pass asks for neither alpha test nor fog, since these could drop or tint the ids.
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
  hudQuads_.clear();  // their buffers deleted with them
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
    const std::vector<TGLHeightField::Sample>& samples = hf->Samples();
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

// The buffer has to be bound first: glVertexAttribPointer records the one bound at that moment,
// and its last argument is a byte offset into it.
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

// Starts at a chosen instance by shifting the byte offsets, because OpenGL 3.3 has no draw call
// with a base instance. At 68 bytes per Instance, a group starting at instance 3 reads from byte
// 204.
void TGLRenderer::BindInstances(GLuint buffer, std::size_t firstInstance) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  const auto stride = static_cast<GLsizei>(sizeof(Instance));
  const std::size_t base = firstInstance * sizeof(Instance);
  // A matrix attribute takes one slot per column, so model fills slots 4 to 7 and the id goes to
  // 8.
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

void TGLRenderer::ApplyMaterial(const TGLMaterial& m, const TRenderPass& pass) {
  const bool additive = m.BlendingMode == TBlendingMode::bmAdditive;
  if (additive && pass.blending == TPassBlending::AsMaterials) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  } else {
    glDisable(GL_BLEND);
  }
  st_.alphaTest = additive ? 1 : 0;
  st_.ambient = m.Ambient;
  st_.diffuse = m.Diffuse;
  st_.emission = m.Emission;
  const bool textured = m.Texture.Enabled() && pass.Textured();
  st_.textured = textured;
  st_.opaqueDecal = false;
  if (textured) {
    const TGpuResources::Texture& t = resources_->TextureOf(*m.Texture.Image);
    glBindTexture(GL_TEXTURE_2D, t.Id());
    st_.opaqueDecal = t.opaque;
  }
}

float TGLRenderer::IdOf(TGLBaseSceneObject* o) {
  // The id is the position in idObjects_ plus one, which leaves 0 for the cleared background. The
  // first object gets 1, and Pick finds it at index 0. An object drawn as several items gets
  // several ids, all leading to it.
  idObjects_.push_back(o);
  return static_cast<float>(idObjects_.size());
}

// Draws meshes in the given order; neighbours of one geometry and material share an instanced draw call.
void TGLRenderer::DrawMeshes(const std::vector<const TGLDrawList::MeshItem*>& sorted, const TRenderPass& pass) {
  std::vector<Instance>& instances = instances_;
  instances.clear();
  const bool ids = pass.look == TPassLook::ObjectIds;
  // Each instance carries its model-view matrix: one matrix product per instance, not per vertex.
  for (auto* item : sorted) instances.push_back({view_ * item->model, ids ? IdOf(item->object) : 0.0f});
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
      ApplyMaterial(*first.material, pass);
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
void TGLRenderer::DrawSprites(const TGLDrawList& list, const TRenderPass& pass) {
  const glm::mat3 viewRot(view_);
  const glm::vec3 right(viewRot[0][0], viewRot[1][0], viewRot[2][0]);
  const glm::vec3 up(viewRot[0][1], viewRot[1][1], viewRot[2][1]);
  glDisable(GL_CULL_FACE);
  for (const auto& item : list.sprites) {
    const TGLSprite& s = *item.sprite;
    const TGLMaterial& mat = s.EffectiveMaterial();
    if (item.inSky != pass.inSky || mat.Blended() != pass.blended) continue;
    const glm::mat3 toLocal = glm::inverse(glm::mat3(item.model));
    glm::vec3 a = toLocal * right, b = toLocal * up;
    if (glm::length(a) > 0) a = glm::normalize(a) * (s.Width * 0.5f);
    if (glm::length(b) > 0) b = glm::normalize(b) * (s.Height * 0.5f);
    // Textures hold the image's top row at v = 0: the bottom corners take v = 1 (unless mirrored).
    const float u0 = s.MirrorU ? 1.0f : 0.0f, u1 = 1.0f - u0, v0 = s.MirrorV ? 0.0f : 1.0f, v1 = 1.0f - v0;
    const Vertex bl{-a - b, {0, 0, 1}, {u0, v0}}, br{a - b, {0, 0, 1}, {u1, v0}}, tr{a + b, {0, 0, 1}, {u1, v1}},
        tl{-a + b, {0, 0, 1}, {u0, v1}};
    ApplyMaterial(mat, pass);
    glDepthMask(s.NoZWrite && pass.depthWrites == TPassDepthWrites::AsItems ? GL_FALSE : GL_TRUE);
    SetConstantInstance(item.model, pass.look == TPassLook::ObjectIds ? IdOf(item.sprite) : 0.0f);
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

// What every pass of a frame shares: the camera, the fog's distances and the light.
void TGLRenderer::SetFrameUniforms(const TGLDrawList& list) {
  st_.view = view_;
  st_.proj = proj_;
  st_.fogStart = settings_.FogStart;
  st_.fogEnd = settings_.FogEnd == settings_.FogStart ? settings_.FogStart + 1 : settings_.FogEnd;
  st_.fogColor = settings_.FogColor;
  if (list.light) {
    // The light is far away: one direction for the whole scene, in eye space.
    const glm::vec3 eyeLight(view_ * glm::vec4(list.lightPosition, 1.0f));
    st_.lightDir = glm::normalize(eyeLight);
    st_.lightAmbient = list.light->Ambient;
    st_.lightDiffuse = list.light->Diffuse;
  }
}

// The shaders' choices a pass makes for all it draws (its items may make more of their own).
void TGLRenderer::BeginPass(const TRenderPass& pass) {
  const bool ids = pass.look == TPassLook::ObjectIds;
  st_.mode = ids ? kId : kLit;
  st_.fog = pass.fogged && settings_.FogEnabled && !ids;
  st_.lighting = pass.lit && list_.light != nullptr && !ids;
  st_.skyDepth = false;
  st_.pointScale = 0.0f;
}

void TGLRenderer::DrawPass(const TRenderPass& pass, const TGLCamera& camera, int width, int height) {
  BeginPass(pass);
  switch (pass.items) {
    case TPassItems::OpaqueMeshes: DrawMeshes(opaqueOrder_.Of(list_.opaque, view_), pass); break;
    case TPassItems::BlendedMeshes: DrawMeshes(blendedOrder_.Of(list_.blended, view_), pass); break;
    case TPassItems::Sprites: DrawSprites(list_, pass); break;
    case TPassItems::Sky: DrawSky(list_, camera); break;
    case TPassItems::Particles: DrawParticles(list_, height); break;
    case TPassItems::Hud: DrawHud(list_, pass, width, height); break;
  }
}

void TGLRenderer::DrawScene(TGLScene& scene, const TGLCamera& camera, int width, int height, bool beforeRender,
                            std::span<const TRenderPass> passes) {
  view_ = camera.ViewMatrix();
  proj_ = camera.ProjectionMatrix(width, height, pixelRatio_);
  BuildDrawList(list_, scene, camera, proj_ * view_, beforeRender);
  glBindVertexArray(Name(vao_));
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
  glEnable(GL_PROGRAM_POINT_SIZE);
  glEnable(GL_MULTISAMPLE);  // smooth edges where the view has samples; no effect where it has none
  SetFrameUniforms(list_);
  for (const TRenderPass& pass : passes) DrawPass(pass, camera, width, height);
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
  ForgetGoneOwners();
  DrawScene(scene, camera, width, height, true, kFramePasses);
}

const std::vector<TGLBaseSceneObject*>& TGLRenderer::DrawObjectIds(TGLScene& scene, const TGLCamera& camera,
                                                                   int width, int height, unsigned framebuffer,
                                                                   float pixelRatio) {
  Init();
  pixelRatio_ = pixelRatio > 0.0f ? pixelRatio : 1.0f;
  drawCalls_ = 0;
  idObjects_.clear();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, width, height);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  DrawScene(scene, camera, width, height, false, kObjectIdPasses);
  return idObjects_;
}

}  // namespace engine
