// The renderer's heads-up display: sprites and texts drawn over the picture.
#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/bitmap_font.h"
#include "engine/draw_list.h"
#include "engine/renderer.h"
#include "engine/renderer_parts.h"
#include "engine/text_objects.h"

namespace engine {

using namespace renderer_parts;

// Heads-up sprites and texts in window pixels (y down), over the picture without depth test, at
// the view's heads-up scale: positions and sizes measured from their anchor grow with it.
void TGLRenderer::DrawHud(const TGLDrawList& list, const TRenderPass& pass, int width, int height) {
  if (list.hud.empty()) return;
  st_.view = glm::mat4(1.0f);
  // Laid out in window pixels, whatever the device pixels per window pixel.
  const glm::vec2 view(width / pixelRatio_, height / pixelRatio_);
  const float reference = settings_.HudReferenceHeight;
  const float scale = reference > 0.0f ? std::max(1.0f, view.y / reference) : 1.0f;
  st_.proj = glm::ortho(0.0f, view.x, view.y, 0.0f, -1.0f, 1.0f);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  st_.fog = 0;
  st_.lighting = 0;
  SetConstantInstance(glm::mat4(1.0f), 0.0f);
  auto anchorOf = [&](THUDAnchor anchor) {
    switch (anchor) {
      case THUDAnchor::BottomCentre: return glm::vec2(view.x * 0.5f, view.y);
      case THUDAnchor::TopCentre: return glm::vec2(view.x * 0.5f, 0.0f);
      case THUDAnchor::TopLeft: break;
    }
    return glm::vec2(0.0f);
  };
  auto fitted = [&](float fitWidth) { return fitWidth > 0.0f ? std::min(scale, view.x / fitWidth) : scale; };
  std::size_t items = 0;
  for (TGLBaseSceneObject* o : list.hud) {
    if (hudQuads_.size() <= items) hudQuads_.emplace_back();
    HudQuads& quads = hudQuads_[items];
    const glm::vec2 position(o->Position());
    if (o->DrawKind() == TGLDrawKind::HUDSprite) {
      ++items;
      const auto* s = static_cast<const TGLHUDSprite*>(o);
      const float scale = fitted(s->FitWidth);
      const glm::vec2 at = anchorOf(s->Anchor) + position * scale;
      const glm::vec2 h = glm::vec2(s->Width, s->Height) * (0.5f * scale);
      if (const HudQuads::Source source{.at = at, .half = h}; quads.vertices < 0 || quads.source != source) {
        const Vertex tl{{at - h, 0}, {0, 0, 1}, {0, 0}}, tr{{at.x + h.x, at.y - h.y, 0}, {0, 0, 1}, {1, 0}},
            br{{at + h, 0}, {0, 0, 1}, {1, 1}}, bl{{at.x - h.x, at.y + h.y, 0}, {0, 0, 1}, {0, 1}};
        const Vertex corners[] = {tl, tr, br, tl, br, bl};
        quads.source = source;
        quads.utf8.clear();
        quads.sheet.reset();
        UploadHudQuads(quads, corners);
      }
      st_.mode = kLit;
      ApplyMaterial(s->EffectiveMaterial(), pass);
      DrawHudQuads(quads);
    } else if (const auto* t = static_cast<const TGLHUDText*>(o); t->BitmapFont) {
      ++items;
      const float scale = fitted(t->FitWidth);
      DrawHudText(*t, anchorOf(t->Anchor) + position * scale, scale, quads);
    }
  }
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
}

// One line with glyphs drawn at its shown size in device pixels, each glyph's texels on the
// device's pixels (the line starts on a whole device pixel). Its quads are made when the text,
// its font, size, place or colour changed since the last frame, else drawn as they were kept.
void TGLRenderer::DrawHudText(const TGLHUDText& text, glm::vec2 at, float scale, HudQuads& quads) {
  const int pixelHeight = static_cast<int>(std::lround(text.BitmapFont->CharHeight() * scale * pixelRatio_));
  const TGLBitmapFont& font = hudFonts_.At(*text.BitmapFont, pixelHeight);
  const HudQuads::Source source{pixelHeight, at, {}, text.ModulateColor, pixelRatio_, text.Centred};
  const std::shared_ptr<const int>& sheet = font.Image()->GpuKey.Get();
  if (quads.vertices < 0 || quads.source != source || quads.utf8 != text.Text || quads.sheet.lock() != sheet) {
    const std::u32string chars = TGLBitmapFont::Decode(text.Text);
    float advance = 0.0f;  // device pixels
    for (char32_t c : chars)
      if (const TGLGlyph* g = font.Glyph(c)) advance += static_cast<float>(g->Advance);
    float x = std::round(at.x * pixelRatio_ - (text.Centred ? advance * 0.5f : 0.0f));
    const float y0 = std::round(at.y * pixelRatio_);
    std::vector<Vertex>& vertices = stream_;  // kept from frame to frame
    vertices.clear();
    const float toView = 1.0f / pixelRatio_;
    const glm::vec4 colour = text.ModulateColor;
    for (char32_t c : chars) {
      const TGLGlyph* g = font.Glyph(c);
      if (!g) continue;  // characters without a glyph are skipped
      const float x0 = x * toView, x1 = (x + g->Width) * toView, top = y0 * toView, bottom = (y0 + g->Height) * toView;
      const Vertex a{{x0, top, 0}, {0, 0, 1}, {g->U0, g->V0}, colour}, b{{x1, top, 0}, {0, 0, 1}, {g->U1, g->V0}, colour},
          cc{{x1, bottom, 0}, {0, 0, 1}, {g->U1, g->V1}, colour}, d{{x0, bottom, 0}, {0, 0, 1}, {g->U0, g->V1}, colour};
      vertices.insert(vertices.end(), {a, b, cc, a, cc, d});
      x += static_cast<float>(g->Advance);
    }
    quads.source = source;
    quads.utf8 = text.Text;
    quads.sheet = sheet;
    UploadHudQuads(quads, vertices);
  }
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  st_.mode = kTextureColor;
  st_.alphaTest = 1;
  glBindTexture(GL_TEXTURE_2D, resources_->TextureOf(*font.Image()).Id());
  DrawHudQuads(quads);
}

void TGLRenderer::UploadHudQuads(HudQuads& quads, std::span<const Vertex> vertices) {
  quads.vertices = static_cast<GLsizei>(vertices.size());
  if (vertices.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, Name(quads.vbo));
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_DYNAMIC_DRAW);
}

void TGLRenderer::DrawHudQuads(HudQuads& quads) {
  if (quads.vertices <= 0) return;
  BindVertexArrays(Name(quads.vbo));
  Flush();
  glDrawArrays(GL_TRIANGLES, 0, quads.vertices);
  ++drawCalls_;
}

}  // namespace engine
