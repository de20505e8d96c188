#include "engine/gpu_resources.h"

#include <QOpenGLContext>
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace engine {

namespace {

// The next smaller mipmap level: each texel the mean of the 2 × 2 texels it covers (the last
// row or column taken twice where a side is odd).
TGLImage HalfSize(const TGLImage& above) {
  TGLImage half;
  half.Width = std::max(1, above.Width / 2);
  half.Height = std::max(1, above.Height / 2);
  half.Rgba.resize(static_cast<std::size_t>(half.Width) * half.Height * 4);
  const auto at = [&](int x, int y, int c) {
    return above.Rgba[(static_cast<std::size_t>(std::min(y, above.Height - 1)) * above.Width +
                       std::min(x, above.Width - 1)) * 4 + c];
  };
  std::uint8_t* out = half.Rgba.data();
  for (int y = 0; y < half.Height; ++y)
    for (int x = 0; x < half.Width; ++x)
      for (int c = 0; c < 4; ++c)
        *out++ = static_cast<std::uint8_t>(
            (at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) + at(2 * x + 1, 2 * y + 1, c) + 2) / 4);
  return half;
}

}  // namespace

TGpuResources::TGpuResources() = default;

// Without a context of the group current, the group's objects went with its contexts.
TGpuResources::~TGpuResources() {
  const QOpenGLContext* current = QOpenGLContext::currentContext();
  if (!group_ || !current || current->shareGroup() != group_) Abandon();
}

void TGpuResources::Abandon() {
  for (auto& [key, m] : meshes_) AbandonAll(m.vbo, m.ibo);
  for (auto& [key, sky] : skies_) AbandonAll(sky.bands, sky.stars);
  for (auto& [key, t] : textures_) t.object.Abandon();
  programs_.Abandon();
}

TGpuResources::Mesh& TGpuResources::MeshOf(const TGLBaseSceneObject& owner) {
  Mesh& mesh = meshes_[owner.GpuKey().get()];
  if (mesh.owner.expired()) mesh.owner = owner.GpuKey();
  return mesh;
}

TGpuResources::Sky& TGpuResources::SkyOf(const TGLSkyDome& dome) {
  Sky& sky = skies_[dome.GpuKey().get()];
  if (sky.owner.expired()) sky.owner = dome.GpuKey();
  return sky;
}

void TGpuResources::ForgetGoneOwners() {
  const auto gone = [](const auto& entry) { return entry.second.owner.expired(); };
  std::erase_if(meshes_, gone);
  std::erase_if(skies_, gone);
  std::erase_if(textures_, gone);
}

bool TGpuResources::UsableIn(const QOpenGLContext& context) const {
  const bool holdsNone = meshes_.empty() && skies_.empty() && textures_.empty() && programs_.Count() == 0;
  return holdsNone || (group_ && group_ == context.shareGroup());
}

void TGpuResources::FollowCurrentContext() {
  TSharedGLFunctions::FollowCurrentContext();
  if (!group_)
    if (QOpenGLContext* current = QOpenGLContext::currentContext()) group_ = current->shareGroup();
}

void TGpuResources::Attach() {
  FollowCurrentContext();
  ++users_;
}

void TGpuResources::Detach() {
  FollowCurrentContext();
  ForgetGoneOwners();  // a renderer's own heads-up fonts, put away in its Release()
  if (users_ > 0 && --users_ == 0) Release();
}

void TGpuResources::Release() {
  meshes_.clear();  // their GL objects deleted with them
  skies_.clear();
  textures_.clear();
  programs_.Release();
  group_ = nullptr;  // the next user may come from another share group
}

const TGpuResources::Texture& TGpuResources::TextureOf(const TGLImage& image) {
  const std::shared_ptr<const int>& key = image.GpuKey.Get();
  Texture& t = textures_[key.get()];
  if (!t.owner.expired()) return t;
  t.owner = key;
  t.opaque = true;
  for (std::size_t i = 3; i < image.Rgba.size() && t.opaque; i += 4) t.opaque = image.Rgba[i] == 255;
  glBindTexture(GL_TEXTURE_2D, t.object.Id(*this));
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width, image.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.Rgba.data());
  // The smaller levels are made here: the software driver's own mipmap generation compiles and
  // runs a drawing pipeline for it, a good part of the game's start-up.
  TGLImage level;
  int mipLevel = 1;
  const bool empty = image.Width <= 0 || image.Height <= 0;
  for (const TGLImage* above = &image; !empty && (above->Width > 1 || above->Height > 1); above = &level) {
    level = HalfSize(*above);
    glTexImage2D(GL_TEXTURE_2D, mipLevel++, GL_RGBA8, level.Width, level.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 level.Rgba.data());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Bilinear within the nearest mipmap level: blending two levels costs the software rasteriser
  // about a tenth of a game frame (most of it on the water), for no difference one can see here.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  return t;
}

}  // namespace engine
