#include "engine/text_objects.h"

namespace engine {

void TGLSpaceText::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  StructureChanged();
}

}  // namespace engine
