#pragma once
// The glyphs a view draws its heads-up texts with: each font at the size the view shows it, made
// when first wanted. Only the few sizes used last are kept, so resizing a view through many
// heights holds no more than those; a size put away takes its glyphs' image with it, and the
// GPU store frees that image's texture at its next frame.
#include <memory>
#include <vector>

#include "engine/bitmap_font.h"

namespace engine {

class THudFontSizes {
 public:
  THudFontSizes() = default;
  ~THudFontSizes();
  THudFontSizes(const THudFontSizes&) = delete;
  THudFontSizes& operator=(const THudFontSizes&) = delete;

  // `font` with glyphs pixelHeight high: the font itself at its own height.
  const TGLBitmapFont& At(const TGLBitmapFont& font, int pixelHeight);
  // Puts away the sizes of fonts that have gone.
  void ForgetGoneFonts();
  // Puts every made size away.
  void Clear() { made_.clear(); }
  std::size_t Count() const { return made_.size(); }

  static constexpr std::size_t kKept = 4;
  static constexpr int kLargest = 256;  // pixels: a larger wish gets glyphs of this height

 private:
  struct TMade {
    // The font it was made from, known by its image's key: a font that has gone, and another
    // made where it lay, are told apart.
    std::weak_ptr<const int> base;
    int pixelHeight;
    std::unique_ptr<TGLBitmapFont> font;
  };
  std::vector<TMade> made_;  // the latest used first
};

}  // namespace engine
