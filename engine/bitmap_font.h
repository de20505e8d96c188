#pragma once
// A bitmap font for HUD texts: glyphs of a system font drawn white on black into one texture,
// alpha taken from intensity, so a text's colour is its modulate colour alone.
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/material.h"

namespace engine {

struct TGLGlyph {
  float U0 = 0, V0 = 0, U1 = 0, V1 = 0;  // texture rectangle, V down from the image's top row
  int Width = 0;                          // cell size in pixels
  int Height = 0;
  int Advance = 0;
};

struct TGLCharRange {
  char32_t First;
  char32_t Last;
};

// Its glyphs are laid out and drawn on a thread of their own, started as the font is made, so
// that start-up builds the window meanwhile: the first question about a glyph waits for the
// layout, the first about the image for the drawing. Use a font from the thread it was made on.
class TGLBitmapFont {
 public:
  // Family (e.g. "Courier New"), bold or not, character height in pixels, and the characters
  // that get glyphs; anything else is skipped when drawn.
  TGLBitmapFont(std::string family, bool bold, int pixelHeight, std::vector<TGLCharRange> ranges);
  ~TGLBitmapFont();
  TGLBitmapFont(const TGLBitmapFont&) = delete;
  TGLBitmapFont& operator=(const TGLBitmapFont&) = delete;

  // The same family, weight and characters with glyphs drawn at another height: a text shown
  // larger gets glyphs of its own size, never this font's stretched.
  std::unique_ptr<TGLBitmapFont> AtHeight(int pixelHeight) const;

  const TGLGlyph* Glyph(char32_t c) const;
  // The advance of a UTF-8 line in pixels, characters without a glyph left out.
  float TextWidth(const std::string& utf8) const;
  int CharHeight() const { return pixelHeight_; }
  std::shared_ptr<const TGLImage> Image() const { return Drawn(); }
  // UTF-8 → code points (invalid bytes become U+FFFD, which has no glyph).
  static std::u32string Decode(const std::string& utf8);

 private:
  using TGlyphs = std::map<char32_t, TGLGlyph>;
  static void LayOutAndDraw(const std::string& family, bool bold, int pixelHeight, const std::vector<TGLCharRange>& ranges,
                            std::promise<TGlyphs>& laidOut, std::promise<std::shared_ptr<TGLImage>>& drawn);
  const TGlyphs& Glyphs() const;  // waits for the layout the first time
  const std::shared_ptr<TGLImage>& Drawn() const;  // waits for the drawing the first time

  std::string family_;
  bool bold_;
  std::vector<TGLCharRange> ranges_;
  int pixelHeight_;
  mutable std::future<TGlyphs> glyphsComing_;
  mutable std::future<std::shared_ptr<TGLImage>> imageComing_;
  mutable TGlyphs glyphs_;
  mutable std::shared_ptr<TGLImage> image_;
  std::future<void> drawing_;  // the last member: the font waits for its thread before anything goes
};

}  // namespace engine
