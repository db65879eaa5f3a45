/*
 * Holds the two shader pairs that Gpu links. The mesh pair draws textured, coloured triangles,
 * dimmed by a mask or a wipe where those are compiled in. The effect pair redraws a copied area of
 * the finished picture through one large triangle. Uniform names and attribute locations are
 * shared with Gpu by spelling and number alone, so both sides must change together.
 */
#pragma once

// GLSL ES 3.0 sources, without their version line. Every colour in them is premultiplied.
namespace engine::shaders {

// Positions are pixels counted from the bottom left: on a surface 800 wide, x = 600 becomes 600 /
// 800 * 2 - 1 = 0.5.
inline constexpr const char* MESH_VERTEX = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in float vertexLevelBias;
uniform vec2 surfaceSize;
out vec2 uv;
out vec4 color;
out float levelBias;

void main() {
  uv = vertexUv;
  color = vertexColor;
  levelBias = vertexLevelBias;
  gl_Position = vec4(position / surfaceSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Compiled with and without MASKED and WIPE, so that the common case is one look-up and one product.
inline constexpr const char* MESH_FRAGMENT = R"(
uniform sampler2D picture;
uniform sampler2D mask;
uniform sampler2D wipeMask;
uniform vec4 wipeUv;
uniform float wipeRange;
in vec2 uv;
in vec4 color;
in float levelBias;  // the same for all points of a mesh
out vec4 result;

void main() {
  result = texture(picture, uv, levelBias) * color;
#ifdef MASKED
  result *= texelFetch(mask, ivec2(gl_FragCoord.xy), 0).a;
#endif
#ifdef WIPE
  const float SOFTNESS = 0.08;
  float level = texture(wipeMask, (uv - wipeUv.xy) / wipeUv.zw).r;
  result *= clamp((level + SOFTNESS - wipeRange * (1.0 + SOFTNESS)) / SOFTNESS, 0.0, 1.0);
#endif
}
)";

// One triangle that covers the viewport.
inline constexpr const char* EFFECT_VERTEX = R"(
out vec2 uv;

void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// With all strengths at 0 the picture comes out unchanged. The rim is 0 in the centre, 0.5 at the
// middle of an edge and 1 in a corner, where a vignette of 0.4 leaves 0.6 of the light. Glow needs
// mipmap level 3, which is there only when bloom is above 0, hence the condition. Its reach is 3%
// of the height in both directions, so that it stays round.
inline constexpr const char* EFFECT_FRAGMENT = R"(
uniform sampler2D picture;
uniform vec4 strength;  // bloom, vignette, aberration, sepia
in vec2 uv;
out vec4 result;

// The bright parts of a blurred picture: a spiral of look-ups in a small mipmap.
vec3 Glow() {
  const int TAPS = 12;
  const float GOLDEN_ANGLE = 2.4;
  vec2 size = vec2(textureSize(picture, 0));
  vec2 reach = 0.03 * size.y / size;
  vec3 sum = vec3(0.0);
  for (int i = 0; i < TAPS; ++i) {
    float angle = float(i) * GOLDEN_ANGLE;
    vec2 offset = vec2(cos(angle), sin(angle)) * sqrt((float(i) + 0.5) / float(TAPS)) * reach;
    sum += max(textureLod(picture, uv + offset, 3.0).rgb - 0.5, 0.0);
  }
  return sum * 1.5 / float(TAPS);
}

void main() {
  vec2 outward = uv - 0.5;
  float rim = dot(outward, outward) * 2.0;
  vec2 spread = outward * rim * strength.z * 0.02;
  result = textureLod(picture, uv, 0.0);
  result.r = textureLod(picture, uv - spread, 0.0).r;
  result.b = textureLod(picture, uv + spread, 0.0).b;
  if (strength.x > 0.0) result.rgb += Glow() * strength.x * (1.0 - result.rgb);
  float brightness = dot(result.rgb, vec3(0.299, 0.587, 0.114));
  result.rgb = mix(result.rgb, brightness * vec3(1.15, 0.95, 0.7), strength.w);
  result.rgb *= 1.0 - rim * strength.y;
}
)";

}  // namespace engine::shaders
