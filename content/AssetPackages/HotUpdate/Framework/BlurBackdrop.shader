uniform sampler2D _blurTexture;
// 0 on a quality level that has no blur, where the backdrop only dims.
uniform float _hasBlur;

vec4 Shade() {
    vec4 dimmed = vec4(0, 0, 0, 0.6 * tint.a);
    return _hasBlur > 0.5 ? texture(_blurTexture, screenUv) * tint : dimmed;
}
