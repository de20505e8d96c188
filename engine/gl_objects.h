#pragma once
// GL objects owned by one value each: made at their first use (or adopted when made elsewhere),
// deleted with their owner through the functions they were made with, a context of theirs
// current. Abandon() lets one go without a call, for when its context has gone and took the
// object with it.
#include <QOpenGLFunctions>
#include <utility>

namespace engine {

// How each kind of object is made and deleted.
struct TGLBufferKind {
  static GLuint Make(auto& gl) { GLuint id = 0; gl.glGenBuffers(1, &id); return id; }
  static void Free(auto& gl, GLuint id) { gl.glDeleteBuffers(1, &id); }
};
struct TGLTextureKind {
  static GLuint Make(auto& gl) { GLuint id = 0; gl.glGenTextures(1, &id); return id; }
  static void Free(auto& gl, GLuint id) { gl.glDeleteTextures(1, &id); }
};
struct TGLVertexArrayKind {
  static GLuint Make(auto& gl) { GLuint id = 0; gl.glGenVertexArrays(1, &id); return id; }
  static void Free(auto& gl, GLuint id) { gl.glDeleteVertexArrays(1, &id); }
};
struct TGLFramebufferKind {
  static GLuint Make(auto& gl) { GLuint id = 0; gl.glGenFramebuffers(1, &id); return id; }
  static void Free(auto& gl, GLuint id) { gl.glDeleteFramebuffers(1, &id); }
};
struct TGLRenderbufferKind {
  static GLuint Make(auto& gl) { GLuint id = 0; gl.glGenRenderbuffers(1, &id); return id; }
  static void Free(auto& gl, GLuint id) { gl.glDeleteRenderbuffers(1, &id); }
};
struct TGLProgramKind {
  static GLuint Make(auto& gl) { return gl.glCreateProgram(); }
  static void Free(auto& gl, GLuint id) { gl.glDeleteProgram(id); }
};
struct TGLShaderKind {  // made with its type: Adopt(gl, gl.glCreateShader(type))
  static void Free(auto& gl, GLuint id) { gl.glDeleteShader(id); }
};

template <class Functions, class Kind>
class TGLObject {
 public:
  TGLObject() = default;
  ~TGLObject() { Reset(); }
  TGLObject(TGLObject&& other) noexcept
      : gl_(std::exchange(other.gl_, nullptr)), id_(std::exchange(other.id_, 0u)) {}
  TGLObject& operator=(TGLObject&& other) noexcept {
    if (this != &other) {
      Reset();
      gl_ = std::exchange(other.gl_, nullptr);
      id_ = std::exchange(other.id_, 0u);
    }
    return *this;
  }
  TGLObject(const TGLObject&) = delete;
  TGLObject& operator=(const TGLObject&) = delete;

  // The object's name, made now with `gl` if there is none yet.
  GLuint Id(Functions& gl) {
    if (!id_) Adopt(gl, Kind::Make(gl));
    return id_;
  }
  GLuint Id() const { return id_; }
  // Takes over a name made with `gl` (the one held before is deleted).
  void Adopt(Functions& gl, GLuint id) {
    Reset();
    gl_ = &gl;
    id_ = id;
  }
  void Reset() {
    if (id_ && gl_) Kind::Free(*gl_, id_);
    Abandon();
  }
  void Abandon() {
    id_ = 0;
    gl_ = nullptr;
  }

 private:
  Functions* gl_ = nullptr;
  GLuint id_ = 0;
};

template <class F> using TGLBufferOf = TGLObject<F, TGLBufferKind>;
template <class F> using TGLTextureObjectOf = TGLObject<F, TGLTextureKind>;  // TGLTexture: a material's
template <class F> using TGLVertexArrayOf = TGLObject<F, TGLVertexArrayKind>;
template <class F> using TGLFramebufferOf = TGLObject<F, TGLFramebufferKind>;
template <class F> using TGLRenderbufferOf = TGLObject<F, TGLRenderbufferKind>;
template <class F> using TGLProgramOf = TGLObject<F, TGLProgramKind>;
template <class F> using TGLShaderOf = TGLObject<F, TGLShaderKind>;

// The kinds a share group's contexts have in common, used through QOpenGLFunctions.
using TGLBuffer = TGLBufferOf<QOpenGLFunctions>;
using TGLTextureObject = TGLTextureObjectOf<QOpenGLFunctions>;
using TGLProgram = TGLProgramOf<QOpenGLFunctions>;
using TGLShader = TGLShaderOf<QOpenGLFunctions>;

// Abandons each of the objects: their context has gone.
template <class... Objects>
void AbandonAll(Objects&... objects) {
  (objects.Abandon(), ...);
}

}  // namespace engine
