uniform float _offset;

vec4 Shade() {
    vec2 reach = texelSize * _offset;
    vec2 mirrored = vec2(reach.x, -reach.y);
    return (texture(mainTexture, uv + reach) + texture(mainTexture, uv - reach) +
            texture(mainTexture, uv + mirrored) + texture(mainTexture, uv - mirrored)) / 4.0;
}
