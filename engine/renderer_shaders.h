#pragma once
// The renderer's shaders, compiled in variants chosen by #defines so that each draw runs only
// the work it needs (the software rasteriser pays for every branch and for any discard).
// MODE: 0 lit material (decal texture), 1 vertex colour, 2 vertex colour × texture (HUD text),
// 3 object id (picking), 4 smooth point (stars, particles).
namespace engine::shaders {

inline constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aTex;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
layout(location = 8) in float aId;
uniform mat4 uView;
uniform mat4 uProj;
uniform float uPointScale;  // > 0: point size aTex.x in world units; otherwise aTex.x pixels
out vec3 vNormal;
out vec2 vTex;
out vec4 vColor;
out float vDepth;
flat out float vId;
void main() {
  vec4 eye = uView * aModel * vec4(aPos, 1.0);
  gl_Position = uProj * eye;
#ifdef SKY_DEPTH
  gl_Position.z = gl_Position.w;  // on the far plane: fills only what nothing else covers
#endif
#if defined(LIGHTING)
  vNormal = mat3(uView * aModel) * aNormal;
#else
  vNormal = vec3(0.0, 0.0, 1.0);
#endif
  vTex = aTex;
  vColor = aColor;
  vDepth = -eye.z;
  vId = aId;
#if MODE == 4
  gl_PointSize = uPointScale > 0.0 ? max(1.0, aTex.x * uPointScale / max(-eye.z, 0.01)) : aTex.x;
#endif
}
)";

inline constexpr const char* kFragment = R"(
in vec3 vNormal;
in vec2 vTex;
in vec4 vColor;
in float vDepth;
flat in float vId;
out vec4 fragColor;
uniform sampler2D uTex;
uniform vec4 uAmbient;
uniform vec4 uDiffuse;
uniform vec4 uEmission;
uniform vec3 uLightDir;
uniform vec4 uLightAmbient;
uniform vec4 uLightDiffuse;
uniform float uFogStart;
uniform float uFogEnd;
uniform vec3 uFogColor;
void main() {
#if MODE == 3
  fragColor = vec4(mod(vId, 256.0), mod(floor(vId / 256.0), 256.0), floor(vId / 65536.0), 255.0) / 255.0;
#else
  vec4 c;
#if MODE == 0
#ifdef LIGHTING
  vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
  c.rgb = uEmission.rgb + uAmbient.rgb * (uLightAmbient.rgb + vec3(0.2))
        + uDiffuse.rgb * uLightDiffuse.rgb * max(dot(n, uLightDir), 0.0);
  c.a = uDiffuse.a;
  c = clamp(c, 0.0, 1.0);
#else
  c = uDiffuse;
#endif
#ifdef TEXTURED
  vec4 t = texture(uTex, vTex);
  c.rgb = mix(c.rgb, t.rgb, t.a);  // decal
#endif
#elif MODE == 1
  c = vColor;
#elif MODE == 2
  c = vColor * texture(uTex, vTex);
#else
  float d = length(gl_PointCoord - vec2(0.5)) * 2.0;
  c = vColor;
  c.a *= 1.0 - smoothstep(0.5, 1.0, d);
#endif
#ifdef ALPHA_TEST
  if (c.a <= 0.0) discard;
#endif
#ifdef FOG
  float f = clamp((uFogEnd - vDepth) / (uFogEnd - uFogStart), 0.0, 1.0);
  c.rgb = mix(uFogColor, c.rgb, f);
#endif
  fragColor = c;
#endif
}
)";

}  // namespace engine::shaders
