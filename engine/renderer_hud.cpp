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
void TGLRenderer::DrawHud(const TGLDrawList& list, int width, int height) {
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
  std::size_t texts = 0;
  for (TGLBaseSceneObject* o : list.hud) {
    const glm::vec2 position(o->Position());
    if (o->DrawKind() == TGLDrawKind::HUDSprite) {
      const auto* s = static_cast<const TGLHUDSprite*>(o);
      const float scale = fitted(s->FitWidth);
      const glm::vec2 at = anchorOf(s->Anchor) + position * scale;
      const glm::vec2 h = glm::vec2(s->Width, s->Height) * (0.5f * scale);
      const Vertex tl{{at - h, 0}, {0, 0, 1}, {0, 0}}, tr{{at.x + h.x, at.y - h.y, 0}, {0, 0, 1}, {1, 0}},
          br{{at + h, 0}, {0, 0, 1}, {1, 1}}, bl{{at.x - h.x, at.y + h.y, 0}, {0, 0, 1}, {0, 1}};
      st_.mode = kLit;
      ApplyMaterial(s->EffectiveMaterial(), false);
      const Vertex corners[] = {tl, tr, br, tl, br, bl};
      DrawStream(GL_TRIANGLES, corners);
    } else if (const auto* t = static_cast<const TGLHUDText*>(o); t->BitmapFont) {
      const float scale = fitted(t->FitWidth);
      if (hudTexts_.size() <= texts) hudTexts_.emplace_back();
      DecodedText& decoded = hudTexts_[texts++];
      if (decoded.utf8 != t->Text) decoded = {t->Text, TGLBitmapFont::Decode(t->Text)};
      DrawHudText(*t, decoded.text, anchorOf(t->Anchor) + position * scale, scale);
    }
  }
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
}

// One line with glyphs drawn at its shown size in device pixels, each glyph's texels on the
// device's pixels (the line starts on a whole device pixel).
void TGLRenderer::DrawHudText(const TGLHUDText& text, const std::u32string& chars, glm::vec2 at, float scale) {
  const int pixelHeight = static_cast<int>(std::lround(text.BitmapFont->CharHeight() * scale * pixelRatio_));
  const TGLBitmapFont& font = hudFonts_.At(*text.BitmapFont, pixelHeight);
  float advance = 0.0f;  // device pixels
  for (char32_t c : chars)
    if (const TGLGlyph* g = font.Glyph(c)) advance += static_cast<float>(g->Advance);
  float x = std::round(at.x * pixelRatio_ - (text.Centred ? advance * 0.5f : 0.0f));
  const float y0 = std::round(at.y * pixelRatio_);
  std::vector<Vertex>& quads = stream_;  // kept from frame to frame: a frame allocates nothing
  quads.clear();
  const float toView = 1.0f / pixelRatio_;
  const glm::vec4 colour = text.ModulateColor;
  for (char32_t c : chars) {
    const TGLGlyph* g = font.Glyph(c);
    if (!g) continue;  // characters without a glyph are skipped
    const float x0 = x * toView, x1 = (x + g->Width) * toView, top = y0 * toView, bottom = (y0 + g->Height) * toView;
    const Vertex a{{x0, top, 0}, {0, 0, 1}, {g->U0, g->V0}, colour}, b{{x1, top, 0}, {0, 0, 1}, {g->U1, g->V0}, colour},
        cc{{x1, bottom, 0}, {0, 0, 1}, {g->U1, g->V1}, colour}, d{{x0, bottom, 0}, {0, 0, 1}, {g->U0, g->V1}, colour};
    quads.insert(quads.end(), {a, b, cc, a, cc, d});
    x += static_cast<float>(g->Advance);
  }
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  st_.mode = kTextureColor;
  st_.alphaTest = 1;
  glBindTexture(GL_TEXTURE_2D, resources_->TextureOf(*font.Image()).Id());
  DrawStream(GL_TRIANGLES, quads);
}

}  // namespace engine
