// Nothing is lit, so the mesh gives each face its brightness, in uv.x.
uniform vec4 color;

vec4 Shade() {
    return vec4(color.rgb * uv.x, 1.0);
}
