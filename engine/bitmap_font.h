#pragma once
// A bitmap font for HUD texts: glyphs of a system font drawn white on black into one texture,
// alpha taken from intensity, so a text's colour is its modulate colour alone.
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

class TGLBitmapFont {
 public:
  // Family (e.g. "Courier New"), bold or not, character height in pixels, and the characters
  // that get glyphs; anything else is skipped when drawn.
  TGLBitmapFont(std::string family, bool bold, int pixelHeight, std::vector<TGLCharRange> ranges);

  const TGLGlyph* Glyph(char32_t c) const;
  int CharHeight() const { return pixelHeight_; }
  std::shared_ptr<const TGLImage> Image() const { return image_; }
  // UTF-8 → code points (invalid bytes become U+FFFD, which has no glyph).
  static std::u32string Decode(const std::string& utf8);

 private:
  int pixelHeight_;
  std::map<char32_t, TGLGlyph> glyphs_;
  std::shared_ptr<TGLImage> image_;
};

}  // namespace engine
