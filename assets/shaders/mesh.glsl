// Every mesh. Light is worked out per vertex, because pixels are what a software driver pays for;
// only the edge between the two tones, and a glossy highlight, are cut per pixel.
//
// Variants: SKINNED, SWAY, TEXTURED, DECAL, GLOSS, REVEAL, BLENDED, GHOST, UNLIT, SKY, WATER, DEPTH_ONLY.

#if !defined(WATER) && !defined(TEXTURED) && !defined(REVEAL) && !defined(GHOST) && !defined(GLOSS)
// Nothing changes the colour between the two tones and the haze, so the haze goes into both tones.
#define HAZE_AHEAD
#endif

#ifndef DEPTH_ONLY
// w: the way to the sun, scaled so that the edge between the two tones runs from 0 to 1.
VARYING vec4 litAndFacing;
VARYING vec4 shadeAndHaze;
#ifdef SHADOW_TAPS
// w: how much of the sunlight the fading edge of the shadow map lets through everywhere.
VARYING vec4 shadowAt;
#endif
#if defined(TEXTURED) || defined(WATER)
VARYING vec2 uv;
#endif
#ifdef BLENDED
VARYING float alpha;
#endif
#ifdef GLOSS
// A highlight is smaller than most triangles, so it is found per pixel: xyz runs from the normal to the way
// halfway between the sun and the eye, whose dot is near 1 - |xyz|^2 / 2 where it matters; w is the gloss.
VARYING vec4 offMirror;
#endif
#ifdef REVEAL
VARYING vec4 paint;
#endif
#endif

#ifdef VERTEX
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec2 inUv;
layout(location = 4) in uvec4 inJoints;
layout(location = 5) in vec4 inWeights;
layout(location = 6) in float inHeight;  // Above the mesh's origin.

// Three rows for each matrix: the object's, or one for each joint.
#ifdef SKINNED
uniform vec4 rows[192];
#else
uniform vec4 rows[3];
#endif

// The depth that a see-through body lays down first must match its colour pass exactly.
invariant gl_Position;

uniform vec4 values[4];
#define baseColor values[0]
#define glow values[1].rgb
#define emission values[1].a
#define scroll values[2].xy
#define motion values[2].z  // Sway for foliage, drift for the sky, flow for water.
#define gloss values[2].w
#define revealHeight values[3].x
#define tile values[3].y

void main() {
#ifdef SKINNED
  ivec4 j = ivec4(inJoints) * 3;
  vec4 w = inWeights;
  vec4 r0 = rows[j.x] * w.x + rows[j.y] * w.y;
  vec4 r1 = rows[j.x + 1] * w.x + rows[j.y + 1] * w.y;
  vec4 r2 = rows[j.x + 2] * w.x + rows[j.y + 2] * w.y;
#if SKINNED == 4
  r0 += rows[j.z] * w.z + rows[j.w] * w.w;
  r1 += rows[j.z + 1] * w.z + rows[j.w + 1] * w.w;
  r2 += rows[j.z + 2] * w.z + rows[j.w + 2] * w.w;
#else
  float total = 1.0 / (w.x + w.y);
  r0 *= total;
  r1 *= total;
  r2 *= total;
#endif
#else
  vec4 r0 = rows[0], r1 = rows[1], r2 = rows[2];
#endif
  vec4 local = vec4(inPosition, 1.0);
  vec3 world = vec3(dot(r0, local), dot(r1, local), dot(r2, local));

#ifdef SWAY
  float gust = time * 1.4 + world.x * 0.35 + world.z * 0.27;
  world.xz += vec2(Wave(gust), 0.6 * Wave(gust * 1.3 + 1.7)) * (0.06 * motion * sqrt(max(inHeight, 0.0)));
#endif

#ifdef SKY
  float turn = radians(motion) * time;
  world.xz = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * world.xz;
  gl_Position = skyProjection * vec4(world, 1.0);
  // Depth grows evenly with distance, since the sky has only a sliver of the depth range.
  float range = length(world);
  gl_Position.z = gl_Position.w * (1.98 * range / (range + 300.0) - 1.0);
#else
  gl_Position = viewProjection * vec4(world, 1.0);
#endif

#ifndef DEPTH_ONLY
  vec4 color = inColor * baseColor;
  vec3 added = glow;
  vec3 toEye = eye - world;
  float eyeRange = length(toEye);
  toEye /= eyeRange;
#ifdef REVEAL
  paint = vec4(color.rgb + added, inPosition.y - revealHeight);
  color.rgb = vec3(1.0);
  added = vec3(0.0);
#endif

#if defined(SKY)
  litAndFacing = vec4(color.rgb, 1.0);
  shadeAndHaze = vec4(color.rgb, 0.0);
#elif defined(UNLIT)
  litAndFacing = vec4(color.rgb + added, 1.0);
  shadeAndHaze = vec4(color.rgb + added, Haze(eyeRange));
#else
  vec3 normal = normalize(vec3(dot(r0.xyz, inNormal.xyz), dot(r1.xyz, inNormal.xyz), dot(r2.xyz, inNormal.xyz)));
  float facing = dot(normal, toSun);
  float rim = 1.0 - min(abs(dot(normal, toEye)), 1.0);
  vec3 ambient = mix(ambientEquator, normal.y > 0.0 ? ambientSky : ambientGround, abs(normal.y));
  vec3 lit = sunColor * (0.92 + 0.11 * facing);
  vec3 shade = ambient * (1.0 + 0.07 * facing);
  // The rim is left off level ground, which is nearly edge-on to any low camera.
  vec3 edge = sunColor * (0.2 * rim * rim * rim * (1.0 - normal.y * normal.y));
#ifdef GHOST
  color.a *= 0.62 + 0.36 * rim;
  shade = mix(shade, lit, 0.7);
#endif
  litAndFacing = vec4(color.rgb * mix(lit, vec3(1.0), emission) + 0.5 * edge + added, (facing + 0.08) / 0.38);
  // Violet light alone would turn grass and sand grey, so shade also deepens a colour's own hue.
  shade *= mix(vec3(1.0), color.rgb / max(max(color.r, color.g), max(color.b, 0.01)), 0.22);
  shadeAndHaze = vec4(color.rgb * mix(shade, vec3(1.0), emission) + edge + added, Haze(eyeRange));
#ifdef SHADOW_TAPS
  shadowAt = ShadowAt(world + normal * shadowOffset);
#endif
#ifdef GLOSS
  vec3 halfway = toSun + toEye;
  offMirror = vec4(halfway * inversesqrt(max(dot(halfway, halfway), 1e-6)) - normal, gloss);
#endif
#endif

#if defined(WATER)
  uv = mix(world.xz * 0.09, vec2((world.x + world.z) * 0.16, world.y * 0.03 + time * 0.16), min(motion, 1.0));
#elif defined(TEXTURED)
  uv = (tile > 0.0 ? world.xz / tile : inUv) + scroll * time;
#endif
#ifdef BLENDED
  alpha = color.a;
#endif
#ifdef HAZE_AHEAD
  litAndFacing.rgb = mix(litAndFacing.rgb, hazeColor, shadeAndHaze.w);
  shadeAndHaze.rgb = mix(shadeAndHaze.rgb, hazeColor, shadeAndHaze.w);
#endif
#endif
}
#elif defined(DEPTH_ONLY)
void main() { fragment = vec4(0.0); }
#else
uniform sampler2D picture;

void main() {
  float toward = clamp(litAndFacing.w, 0.0, 1.0);
  float sun = toward * toward * (3.0 - 2.0 * toward);
#ifdef SHADOW_TAPS
  sun *= Sunlight(shadowAt);
#endif
  vec4 color = vec4(mix(shadeAndHaze.rgb, litAndFacing.rgb, sun), 1.0);
#if defined(WATER)
  float swell = texture(picture, uv * 0.7 + time * 0.013).g;
  float ripple = texture(picture, uv + swell * 0.12 - time * 0.011).r;
  color.rgb = mix(color.rgb * (0.95 + 0.1 * swell), sunColor, ripple * swell * 0.7);
#elif defined(DECAL)
  vec4 decal = texture(picture, uv);
  color.rgb = color.rgb * (1.0 - decal.a) + decal.rgb * mix(ambientEquator, sunColor, 0.5 + 0.5 * sun);
#elif defined(TEXTURED)
  color *= texture(picture, uv);
#endif
#ifdef REVEAL
  color.rgb *= paint.w < 0.0 ? paint.rgb : vec3(1.0, 0.97, 0.93);
#endif
#ifdef GHOST
  color.rgb = mix(vec3(0.3, 0.42, 0.85), vec3(0.9, 0.97, 1.0), sqrt(dot(color.rgb, vec3(0.4, 0.45, 0.3))));
#endif
#ifdef GLOSS
  float mirrored = 1.0 - 0.5 * dot(offMirror.xyz, offMirror.xyz);
  color.rgb += sunColor * (0.45 * offMirror.w * sun * smoothstep(0.955, 0.985, mirrored));
#endif
#ifndef HAZE_AHEAD
  color.rgb = mix(color.rgb, hazeColor * color.a, shadeAndHaze.w);
#endif
#ifdef BLENDED
  fragment = color * alpha;
#else
  fragment = vec4(color.rgb, 1.0);
#endif
}
#endif
