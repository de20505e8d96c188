#include "engine/object_id_image.h"

#include <algorithm>

#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>

#include "engine/renderer.h"
#include "engine/scene_view.h"
#include "engine/view_window.h"

namespace engine {

TGLBaseSceneObject* TObjectIdImage::NearestAround(int x, int y) const {
  if (width <= 0 || height <= 0) return nullptr;
  const int gx = std::clamp(x - 1, 0, width - 1), gy = std::clamp(height - 1 - y - 1, 0, height - 1);
  const int gw = std::min(3, width - gx), gh = std::min(3, height - gy);
  TGLBaseSceneObject* nearest = nullptr;
  std::uint32_t nearestDepth = 0;
  for (int row = gy; row < gy + gh; ++row)
    for (int column = gx; column < gx + gw; ++column) {
      const std::size_t at = static_cast<std::size_t>(row) * width + column;
      if (objects[at] && (!nearest || depths[at] < nearestDepth)) {
        nearest = objects[at];
        nearestDepth = depths[at];
      }
    }
  return nearest;
}

TObjectIdImage ObjectIdImage(TGLSceneView& view) {
  TGLViewWindow& window = view.Surface();
  TObjectIdImage image;
  if (!view.Scene || !view.Camera || !window.isValid()) return image;
  window.makeCurrent();
  const QSize pixels = view.DevicePixels();
  image.width = pixels.width();
  image.height = pixels.height();
  QOpenGLFramebufferObjectFormat format;
  format.setAttachment(QOpenGLFramebufferObject::Depth);  // 24 bits, as the views' own
  format.setInternalTextureFormat(GL_RGBA8);
  QOpenGLFramebufferObject target(pixels, format);
  TGLRenderer renderer(view.Resources());
  const std::vector<TGLBaseSceneObject*>& byId = renderer.DrawObjectIds(
      *view.Scene, *view.Camera, image.width, image.height, target.handle(), static_cast<float>(view.PixelRatio()));
  const std::size_t count = static_cast<std::size_t>(image.width) * image.height;
  std::vector<std::uint8_t> ids(count * 4);
  std::vector<float> depths(count);
  QOpenGLFunctions* f = window.context()->functions();
  f->glPixelStorei(GL_PACK_ALIGNMENT, 1);
  f->glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, ids.data());
  f->glReadPixels(0, 0, image.width, image.height, GL_DEPTH_COMPONENT, GL_FLOAT, depths.data());
  image.objects.resize(count);
  image.depths.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t id = ids[i * 4] | ids[i * 4 + 1] << 8 | ids[i * 4 + 2] << 16;
    image.objects[i] = id > 0 && id <= byId.size() ? byId[id - 1] : nullptr;
    image.depths[i] = static_cast<std::uint32_t>(std::lround(static_cast<double>(depths[i]) * 16777215.0));
  }
  renderer.Release();
  f->glBindFramebuffer(GL_FRAMEBUFFER, window.defaultFramebufferObject());
  window.doneCurrent();
  return image;
}

}  // namespace engine
