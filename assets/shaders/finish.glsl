// Copies the drawn scene to the screen, smoothing edges (SMOOTH_EDGES) and adding the vignette (VIGNETTE) and
// the overlay (OVERLAY). PIXEL_FOR_PIXEL: the picture is as large as what it is drawn to.

VARYING vec2 uv;

#ifdef VERTEX
layout(location = 0) in vec3 inPosition;

void main() {
  uv = inPosition.xy * 0.5 + 0.5;
  gl_Position = vec4(inPosition.xy, 0.0, 1.0);
}
#else
uniform sampler2D picture;
uniform vec4 values[2];
#define overlay values[0]
#define texel values[1].xy
#define pictureSize values[1].zw

float Brightness(vec3 color) { return dot(color, vec3(0.35, 0.5, 0.15)); }

void main() {
#ifdef SMOOTH_EDGES
  // Blur along an edge, never across it. The four neighbours find the edge.
  ivec2 most = ivec2(pictureSize) - 1;
  ivec2 at = min(ivec2(uv * pictureSize), most);
  vec4 up = texelFetch(picture, min(at + ivec2(0, 1), most), 0);
  vec4 down = texelFetch(picture, max(at - ivec2(0, 1), 0), 0);
  vec4 left = texelFetch(picture, max(at - ivec2(1, 0), 0), 0);
  vec4 right = texelFetch(picture, min(at + ivec2(1, 0), most), 0);
  vec2 along = vec2(Brightness(up.rgb) - Brightness(down.rgb), Brightness(left.rgb) - Brightness(right.rgb));
  vec2 size = abs(along);
#ifdef PIXEL_FOR_PIXEL
  // What two filtered reads along the edge would give, from the centre and the neighbours already read; the
  // neighbours stand in for the corner texels that those reads would also touch.
  vec2 w = min(size / (min(size.x, size.y) + 0.03), 2.5) * 0.3;
  vec4 color = (1.0 - w.x) * (1.0 - w.y) * texelFetch(picture, at, 0) +
               0.5 * (w.x * (1.0 - 0.5 * w.y) * (left + right) + w.y * (1.0 - 0.5 * w.x) * (up + down));
#else
  // Two filtered reads along the edge, which also enlarge the picture.
  along = clamp(along / (min(size.x, size.y) + 0.03), -2.5, 2.5) * 0.3 * texel;
  vec4 color = 0.5 * (textureLod(picture, uv + along, 0.0) + textureLod(picture, uv - along, 0.0));
#endif
#else
  vec4 color = textureLod(picture, uv, 0.0);
#endif
#ifdef VIGNETTE
  vec2 fromCentre = uv - 0.5;
  float corner = dot(fromCentre, fromCentre) * 2.0;
  color.rgb *= 1.0 - vec3(0.19, 0.13, 0.05) * (corner * corner);
#endif
#ifdef OVERLAY
  color = mix(color, vec4(overlay.rgb, 1.0), overlay.a);
#endif
  fragment = color;
}
#endif
