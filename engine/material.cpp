#include "engine/material.h"

namespace engine {

TGLLibMaterial& TGLMaterialLibrary::Add(const std::string& name) {
  if (TGLLibMaterial* existing = ByName(name)) return *existing;
  auto& m = items_.emplace_back(std::make_unique<TGLLibMaterial>());
  m->Name = name;
  return *m;
}

TGLLibMaterial* TGLMaterialLibrary::ByName(const std::string& name) {
  for (auto& m : items_)
    if (m->Name == name) return m.get();
  return nullptr;
}

const TGLLibMaterial* TGLMaterialLibrary::ByName(const std::string& name) const {
  return const_cast<TGLMaterialLibrary*>(this)->ByName(name);
}

}  // namespace engine
