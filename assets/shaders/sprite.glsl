// Quads built on the processor: particles, sprites, blob shadows, lines. Colours are premultiplied,
// so a vertex with no alpha adds light.

VARYING vec4 tint;
VARYING vec2 uv;

#ifdef VERTEX
layout(location = 0) in vec3 inPosition;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec2 inUv;

void main() {
  gl_Position = viewProjection * vec4(inPosition, 1.0);
  tint = inColor;
  uv = inUv;
}
#else
uniform sampler2D picture;

void main() { fragment = texture(picture, uv) * tint; }
#endif
