// GLSL sources of the editor's passes. Each text is exact: lines separated by
// one newline, statements indented with a tab, no newline after the last line.

#include "editor_shaders.h"

namespace korva::shaders
{
// Corner coordinates from 0 to 1 become clip coordinates from -1 to 1, so a unit quad covers the
// whole viewport.
const char* const fade_vertex = R"glsl(#version 150 core
in vec2 coords;
void main() {
	gl_Position = vec4(coords*2-1,0,1);
})glsl";

// The colour is constant black, so the effect rests on blending: with ordinary alpha blending, an
// opacity of 0.2 leaves 80% of what was drawn before.
const char* const fade_fragment = R"glsl(#version 150 core
uniform float opacity;
out vec4 fragColor;
void main() {
	fragColor = vec4(0,0,0,opacity);
})glsl";

// The size of z is the luminance and its sign the side of the strip, so paired points with w and
// -w get linex 1 and -1. The banner lowers only the top edge: with both scales at 1 and banner
// 0.1, y = -1 stays and y = 1 drops to 0.8.
const char* const line_vertex = R"glsl(#version 150 core
in vec3 coords;
uniform float banner;
uniform vec2 bufferscale;
uniform vec2 facescale;
out float luminocity;
out float linex;
void main() {
	vec2 pos = (coords.xy*facescale*.5+.5)*bufferscale*2-1;
	gl_Position = vec4(vec2(pos.x,pos.y*(1-banner)-banner),0,1);
	luminocity = abs(coords.z);
	linex = coords.z>0?1:-1;
})glsl";

// Interpolated linex is 0 along the middle and reaches 1 or -1 at the edges, which makes a ridge.
// With scaling 4 and luminance 1 it is full white until linex passes 0.75.
const char* const line_fragment = R"glsl(#version 150 core
in float luminocity;
in float linex;
uniform float scaling;
uniform float opacity;
out vec4 fragColor;
void main() {
	fragColor = vec4(vec3(min(1,(1-abs(linex))*scaling*luminocity)),min(1,luminocity)*opacity);
})glsl";

// griduv stretches the longer side about the centre to keep the grid square: at ratio 2 its x runs
// from -0.5 to 1.5, and the fragment text clamps it to 0..1.
const char* const composite_vertex = R"glsl(#version 150 core
in vec2 coords;
uniform float banner;
uniform float ratio;
out vec2 uv;
out vec2 griduv;
void main() {
	gl_Position = vec4(vec2(coords.x,coords.y*(1-banner)+banner)*2-1,0,1);
	uv = coords;
	griduv = (coords-.5)*max(vec2(ratio,1/ratio),1)+.5;
})glsl";

// Each blur reads the centre and three steps along four diagonals; 0.25 by 0.333 is an equal
// distance both ways on a 4:3 display. In basetex, red masks the traced picture, green below 1
// darkens by the grid amount, and blue adds val on top.
juce::String composite_fragment()
{
    // The two blur step lengths are joined in as numbers.
    return juce::String (R"glsl(#version 150 core
in vec2 uv;
in vec2 griduv;
uniform sampler2D basetex;
uniform sampler2D noisetex;
uniform sampler2D rendertex;
uniform sampler2D downscaletex;
uniform vec2 noiseoffset;
uniform vec2 res;
uniform vec3 bgcol;
uniform float val;
uniform float grid;
uniform float gweight[4] = float[](0.1964825501511404, 0.2969069646728344, 0.09447039785044732,0.010381362401148057);
out vec4 fragColor;
vec3 hueshift(vec3 color, float shift) {
	vec3 P = vec3(.55735)*dot(vec3(.55735),color);
	vec3 U = color-P;
	vec3 V = cross(vec3(.55735),U);
	color = U*cos(shift*6.2832)+V*sin(shift*6.2832)+P;
	return color;
}
void main() {
	float render = texture(   rendertex,uv).r*gweight[0];
	float bloom  = texture(downscaletex,uv).r*gweight[0];
	vec2 uvadd    = vec2(.25,.333)*)glsl") + juce::String (trace_blur_step) + R"glsl(;
	vec2 bloomadd = vec2(.25,.333)*)glsl" + juce::String (glow_blur_step) + R"glsl(;
	for(int i = 1; i < 4; i++) {
		render += texture(   rendertex,uv+i*   uvadd           ).r*gweight[i];
		render += texture(   rendertex,uv+i*   uvadd*vec2(-1,1)).r*gweight[i];
		render += texture(   rendertex,uv+i*   uvadd*vec2(1,-1)).r*gweight[i];
		render += texture(   rendertex,uv+i*   uvadd*       -1 ).r*gweight[i];
		bloom  += texture(downscaletex,uv+i*bloomadd           ).r*gweight[i];
		bloom  += texture(downscaletex,uv+i*bloomadd*vec2(-1,1)).r*gweight[i];
		bloom  += texture(downscaletex,uv+i*bloomadd*vec2(1,-1)).r*gweight[i];
		bloom  += texture(downscaletex,uv+i*bloomadd*       -1 ).r*gweight[i];
	}
	render = sin(render*1.5707963268);
	bloom = bloom*bloom*bloom*.3*(val+1);

	vec3 ui = vec3(texture(basetex,uv).rb,texture(basetex,max(min(griduv,1),0)).g).rbg;
	vec3 bgcolshift = hueshift(bgcol,((render+bloom)*ui.r+ui.b+ui.r-1)*-.05);
	fragColor = vec4((bgcolshift*val*(1-((1-ui.g)*grid))+pow(vec3(render*(1-((1-ui.g)*grid))+bloom),(3-bgcolshift*2)*(1-val)+val)-(1-texture(noisetex,uv*res+noiseoffset).rgb)*.09*(val*.75+.25))*ui.r+ui.b*val,1);
})glsl";
}
} // namespace korva::shaders
