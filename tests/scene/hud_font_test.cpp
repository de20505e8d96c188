// The heads-up display's font: every Hungarian letter, small and capital, has a drawn glyph.
#include <gtest/gtest.h>

#include <string_view>

#include "scene/pond_scene.h"

namespace {
// Whether any pixel of a glyph's rectangle is lit.
bool Inked(const engine::TGLImage& image, const engine::TGLGlyph& glyph) {
  const int x0 = static_cast<int>(glyph.U0 * image.Width), x1 = static_cast<int>(glyph.U1 * image.Width);
  const int y0 = static_cast<int>(glyph.V0 * image.Height), y1 = static_cast<int>(glyph.V1 * image.Height);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (image.Rgba[(static_cast<std::size_t>(y) * image.Width + x) * 4 + 3] > 0) return true;
  return false;
}
}  // namespace

TEST(HudFont, EveryHungarianLetterHasADrawnGlyph) {
  TPondScene pond;
  const engine::TGLBitmapFont& font = *pond.fnt_1;
  ASSERT_TRUE(font.Image());
  for (const char32_t c : std::u32string_view(U"aáeéiíoóöőuúüűAÁEÉIÍOÓÖŐUÚÜŰ")) {
    const engine::TGLGlyph* glyph = font.Glyph(c);
    ASSERT_NE(glyph, nullptr) << "no glyph for U+" << std::hex << static_cast<unsigned>(c);
    EXPECT_GT(glyph->Advance, 0) << std::hex << static_cast<unsigned>(c);
    EXPECT_TRUE(Inked(*font.Image(), *glyph)) << "an empty glyph for U+" << std::hex << static_cast<unsigned>(c);
  }
  EXPECT_EQ(font.Glyph(U'ß'), nullptr) << "only the game's characters get glyphs";
}
