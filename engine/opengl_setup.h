#pragma once

namespace engine {

// Must run before the application object exists: OpenGL 3.3 core, depth buffer, no
// multisampling (the views take it once the renderer is known: multisampling.h), and contexts shared
// between the window view and the full-screen view.
void PrepareOpenGL();

}  // namespace engine
