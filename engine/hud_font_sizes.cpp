#include "engine/hud_font_sizes.h"

#include <algorithm>

namespace engine {

THudFontSizes::~THudFontSizes() = default;

const TGLBitmapFont& THudFontSizes::At(const TGLBitmapFont& font, int pixelHeight) {
  pixelHeight = std::clamp(pixelHeight, 1, kLargest);
  if (pixelHeight == font.CharHeight()) return font;
  const std::shared_ptr<const int>& base = font.Image()->GpuKey.Get();
  const auto found = std::find_if(made_.begin(), made_.end(),
                                  [&](const TMade& m) { return m.base.lock() == base && m.pixelHeight == pixelHeight; });
  if (found != made_.end()) {
    std::rotate(made_.begin(), found, found + 1);
  } else {
    made_.insert(made_.begin(), TMade{base, pixelHeight, font.AtHeight(pixelHeight)});
    if (made_.size() > kKept) made_.pop_back();
  }
  return *made_.front().font;
}

void THudFontSizes::ForgetGoneFonts() {
  std::erase_if(made_, [](const TMade& m) { return m.base.expired(); });
}

}  // namespace engine
