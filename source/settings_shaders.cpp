#include "settings_shaders.h"

namespace korva::shaders
{
// The tile at one texel per window unit, repeated, shifted left by the phase.
const char* const background_vertex = R"glsl(#version 150 core
in vec2 coords;
uniform vec2 scale;
uniform float time;
out vec2 uv;
void main() {
	gl_Position = vec4(coords*2-1,0,1);
	uv = coords*scale+vec2(time,0);
})glsl";

const char* const background_fragment = R"glsl(#version 150 core
in vec2 uv;
uniform sampler2D tex;
out vec4 fragColor;
void main() {
	fragColor = texture(tex,uv);
})glsl";

// "knobpos" is the bar's lower-left corner and "knobscale" its size, both
// as fractions of the window with y upwards.
const char* const knob_vertex = R"glsl(#version 150 core
in vec2 coords;
uniform vec2 knobscale;
uniform vec2 knobpos;
out vec2 uv;
void main() {
	gl_Position = vec4((coords*knobscale+knobpos)*2-1,0,1);
	uv = coords;
})glsl";

// A bar with half-disc ends, anti-aliased over one physical pixel: solid up
// to the fill, only its rim beyond it.
const char* const knob_fragment = R"glsl(#version 150 core
in vec2 uv;
uniform float fill;
uniform float dpi;
uniform float ratio;
uniform float border;
out vec4 fragColor;
void main() {
	vec2 circ = uv;
	if(uv.x > .5) circ.x = 1-circ.x;
	circ = circ*vec2(ratio*2,2)-1;
	circ.x = min(circ.x,0);
	float x = max(0,min(1,.5+(1-sqrt(circ.x*circ.x+circ.y*circ.y))*dpi));
	x *= uv.x<fill?1:max(0,min(1,.5-(border-sqrt(circ.x*circ.x+circ.y*circ.y))*dpi));
	fragColor = vec4(1,1,1,x);
})glsl";

// The glyph quad, and where the glyph lies on the bar's fill scale.
const char* const label_vertex = R"glsl(#version 150 core
in vec2 aPos;
uniform vec4 pos;
uniform vec4 texpos;
uniform float padding;
out vec2 uv;
out float filluv;
void main(){
	gl_Position = vec4((aPos*pos.zw+pos.xy)*2-1,0,1);
	gl_Position.y *= -1;
	uv = (aPos*texpos.zw+texpos.xy);
	uv.y = 1-uv.y;
	filluv = (aPos.x*pos.z+pos.x)/(1-padding*2)-padding;
})glsl";

// Letters over the filled part take the background's blue-violet; on hover
// every stroke is thickened by one texel.
const char* const label_fragment = R"glsl(#version 150 core
in vec2 uv;
in float filluv;
uniform sampler2D tex;
uniform vec2 res;
uniform float dpi;
uniform float fill;
uniform float hover;
out vec4 fragColor;
void main(){
	vec2 nuv = uv;
	if(dpi > 1) {
		nuv *= res;
		if(mod(nuv.x,1)>.5) nuv.x = floor(nuv.x)+(1-min((1-mod(nuv.x,1))*dpi*2,.5));
		else nuv.x = floor(nuv.x)+min(mod(nuv.x,1)*dpi*2,.5);
		if(mod(nuv.y,1)>.5) nuv.y = floor(nuv.y)+(1-min((1-mod(nuv.y,1))*dpi*2,.5));
		else nuv.y = floor(nuv.y)+min(mod(nuv.y,1)*dpi*2,.5);
		nuv /= res;
	}
	float text = texture(tex,nuv).r;
	if(hover > .5) text += texture(tex,nuv-vec2(1/res.x,0)).r;
	fragColor = vec4(filluv<=fill?vec3(.388,.388,.612):vec3(1),text);
})glsl";

// The panel's quad, already in clip coordinates.
const char* const credits_vertex = R"glsl(#version 150 core
in vec2 coords;
uniform vec4 pos;
out vec2 uv;
out float xpos;
void main() {
	gl_Position = vec4(coords*pos.zw+pos.xy,0,1);
	uv = coords;
	xpos = coords.x;
})glsl";

// The logo in white, its alpha from the red channel; the shine band of the
// green channel, shifted by the progress, darkens it as it passes.
const char* const credits_fragment = R"glsl(#version 150 core
in vec2 uv;
in float xpos;
uniform sampler2D creditstex;
uniform float shineprog;
out vec4 fragColor;
void main() {
	vec2 creditols = texture(creditstex,uv).rb;
	float shine = 0;
	if(xpos+shineprog < .65 && xpos+shineprog > 0)
		shine = texture(creditstex,uv+vec2(shineprog,0)).g;
	fragColor = vec4(vec3(1-shine*.3),creditols.r);
})glsl";
} // namespace korva::shaders
