// Put in front of every shader. The block mirrors FrameUniforms in the renderer.
precision highp float;
precision highp sampler2DShadow;

layout(std140) uniform Frame {
  mat4 viewProjection;
  mat4 skyProjection;  // The view without its position, always in perspective.
  mat4 shadowMatrix;
  vec3 eye;
  float time;
  vec3 toSun;
  float shadowTexel;  // In texture space.
  vec3 sunColor;
  float shadowOffset;  // In world units along the normal.
  vec3 ambientSky;
  float hazeStart;
  vec3 ambientEquator;
  float hazeRate;
  vec3 ambientGround;
  vec3 hazeColor;
};

// sin(x) to about 0.001, for a fraction of what a software driver pays for the built-in one per pixel.
float Wave(float x) {
  float t = fract(x * 0.15915494 + 0.5) * 2.0 - 1.0;
  float y = 4.0 * t * (1.0 - abs(t));
  return y + 0.225 * y * (abs(y) - 1.0);
}

float Haze(float range) {
  float t = clamp((range - hazeStart) * hazeRate, 0.0, 1.0);
  return t * (2.0 - t);
}

#if defined(VERTEX) && defined(SHADOW_TAPS)
// Where a point is on the shadow map, and in w how much its fading edge lets the sun through there.
vec4 ShadowAt(vec3 world) {
  vec3 at = (shadowMatrix * vec4(world, 1.0)).xyz;
  vec2 edge = abs(at.xy - 0.5);
  return vec4(at, clamp((max(edge.x, edge.y) - 0.45) * 20.0, 0.0, 1.0));
}
#endif

#if defined(FRAGMENT) && defined(SHADOW_TAPS)
uniform sampler2DShadow shadowMap;

// 1 in the sun, 0 in shadow; shadows fade out towards the edge of the map.
float Sunlight(vec4 at) {
#if SHADOW_TAPS == 1
  float lit = texture(shadowMap, at.xyz);
#else
  vec3 a = vec3(0.75, 0.3, 0.0) * shadowTexel;
  vec3 b = vec3(-a.y, a.x, 0.0);
  float lit = 0.25 * (texture(shadowMap, at.xyz + a) + texture(shadowMap, at.xyz - a) +
                      texture(shadowMap, at.xyz + b) + texture(shadowMap, at.xyz - b));
#endif
  return max(lit, at.w);
}
#endif

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
layout(location = 0) out vec4 fragment;
#endif
