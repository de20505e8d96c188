#pragma once
// What a view's frame shows at each pixel, drawn once as object ids with their depths: the
// reference the press's triangle pick is checked against (tests, the press benchmark). A press
// in the game is never answered by drawing.
#include <cstdint>
#include <vector>

namespace engine {

class TGLBaseSceneObject;
class TGLSceneView;

struct TObjectIdImage {
  int width = 0, height = 0;  // device pixels
  // Rows bottom-up, as a framebuffer holds them: the object drawn nearest (nullptr where none) and
  // its depth in steps of the 24-bit depth buffer.
  std::vector<TGLBaseSceneObject*> objects;
  std::vector<std::uint32_t> depths;

  // The nearest object drawn in the 3 × 3 pixels centred on (x, y) (device pixels from the
  // top-left corner, clamped to the image), the first of equals in the order the rows are read.
  TGLBaseSceneObject* NearestAround(int x, int y) const;
};

// The view's scene through its camera, at the view's size in device pixels, drawn as object ids
// in its window's context (made current, then released); empty before the window has a context.
TObjectIdImage ObjectIdImage(TGLSceneView& view);

}  // namespace engine
