// The sky behind everything when the scene shows no sky of its own: a gradient, drifting clouds and the sun.

VARYING vec3 direction;

#ifdef VERTEX
layout(location = 0) in vec3 inPosition;

void main() {
  vec4 far = inverse(skyProjection) * vec4(inPosition.xy, 0.0, 1.0);
  direction = far.xyz / far.w;
  gl_Position = vec4(inPosition.xy, 0.999, 1.0);
}
#else
uniform sampler2D picture;
uniform vec4 values[1];
#define zenith values[0]

void main() {
  vec3 ray = normalize(direction);
  float height = max(ray.y, 0.0);
  float climb = min(height * 2.4, 1.0);
  vec3 color = mix(hazeColor, zenith.rgb, climb * (2.0 - climb));

  vec2 at = ray.xz / (height + 0.28) * 0.2 + time * vec2(0.0022, 0.0008);
  float density = textureLod(picture, at, 0.0).b;
  float cloud = smoothstep(0.56, 0.6, density) * smoothstep(0.02, 0.12, height);
  vec3 cloudColor = mix(vec3(1.0), vec3(0.9, 0.92, 0.99), smoothstep(0.62, 0.85, density)) * sunColor;
  fragment = vec4(mix(color, cloudColor, cloud * 0.92), 1.0);
}
#endif
