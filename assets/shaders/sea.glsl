// The open sea: deep colour, ripples and glints; with COAST also the shallows, and with FOAM the foam and the
// see-through water near the land, which is all within the first few units.

VARYING vec4 rippleAt;  // xy: the swell; zw: the ripples.
VARYING vec2 hazeAndDetail;
#ifdef COAST
VARYING vec2 shoreAt;
#endif

uniform vec4 values[5];
#define shallow values[0].rgb
#define level values[0].a
#define deep values[1].rgb
#define foamColor values[2].rgb
#define shoreOrigin values[3].xy
#define shoreScale values[3].zw
#define shoreReach values[4].x
#define clearReach values[4].y

#ifdef VERTEX
layout(location = 0) in vec3 inPosition;

void main() {
  vec3 world = vec3(inPosition.x, level, inPosition.z);
  gl_Position = viewProjection * vec4(world, 1.0);
  // The sea runs to the horizon, however near the far plane is.
  gl_Position.z = min(gl_Position.z, gl_Position.w * 0.99999);
  float range = distance(world, eye);
  rippleAt = vec4(world.xz * 0.014 + time * vec2(0.006, 0.004), world.xz * 0.05 - time * vec2(0.005, 0.008));
  hazeAndDetail = vec2(Haze(range), clamp(1.25 - range / 260.0, 0.0, 1.0));
#ifdef COAST
  shoreAt = (world.xz - shoreOrigin) * shoreScale;
#endif
}
#else
uniform sampler2D picture;
uniform sampler2D shoreMap;

void main() {
  float swell = texture(picture, rippleAt.xy).g;
  float ripple = texture(picture, rippleAt.zw + swell * 0.09).r * hazeAndDetail.y;
  vec3 color = deep;
  float cover = 1.0;
  float sparkle = 0.3 * smoothstep(0.42, 0.8, swell);
#ifdef COAST
  float stored = texture(shoreMap, shoreAt).r;
  float fromShore = stored * stored * shoreReach;
  float nearness = 1.0 - stored * stored;
  color = mix(deep, shallow, nearness * nearness * (3.0 - 2.0 * nearness));
  sparkle += 0.18 * nearness * nearness;
#endif
  color = mix(color * (0.965 + 0.07 * swell), foamColor, ripple * sparkle);
#ifdef FOAM
  cover = min(0.42 + 0.58 * fromShore / clearReach, 1.0);
  // A lip of foam laps at the land, and thin lines of it roll in from further out.
  float wobble = fromShore + (swell - 0.5) * 1.1;
  float lap = 0.6 + 0.22 * Wave(time * 1.1 + swell * 9.0);
  float foam = smoothstep(lap + 0.16, lap, fromShore - ripple * 0.22);
  float wave = abs(fract(wobble * 0.42 + time * 0.12) - 0.5);
  foam = max(foam, smoothstep(0.085, 0.035, wave) * clamp(1.0 - wobble * 0.24, 0.0, 0.75));
  color = mix(color, foamColor, foam);
  cover = max(cover, foam * 0.96);
#endif
  fragment = vec4(mix(color, hazeColor, hazeAndDetail.x), 1.0) * cover;
}
#endif
