#pragma once
// Draws text with a bitmap font held in an image of 16 x 16 glyph cells in
// code page 437 order: one textured quad per character, the text turned from
// UTF-8 into that code page (a stand-in for what it lacks). Positions and sizes are
// fractions of a viewport whose size the renderer is told, so text lands in
// the same place whatever the window size.

#include <juce_opengl/juce_opengl.h>

#include <memory>
#include <string>
#include <vector>

class text_renderer
{
public:
    text_renderer();
    virtual ~text_renderer() = default;

    /** Builds the program and uploads the font image for a new context. */
    void init_gl (juce::OpenGLContext* context, float banner_share, int width, int height, float dpi);

    /** Draws text at (x, y), fractions of the viewport from its top left.
        align_x 0, 0.5, 1 puts each line's left end, centre or right end at x;
        align_y 0, 0.5, 1 hangs the block of lines below y, centres it on y or
        stands it on y. Lines break at newlines, and where one more glyph
        would not fit across the viewport they break at the last space
        (a word longer than a line breaks where it fills the line). The caller has the unit quad bound
        as the array buffer and the blend state it wants. */
    void draw_text (float fg_r, float fg_g, float fg_b, float fg_a,
                    float bg_r, float bg_g, float bg_b, float bg_a,
                    const juce::String& text, float x, float y, float align_x, float align_y);

    /** How many lines draw_text breaks the text into at the current size. */
    int count_lines (const juce::String& text) const;

    /** One line of laid-out text: `count` glyphs from `start`. */
    struct text_line
    {
        int start, count;
    };
    /** Breaks code page 437 text into lines as draw_text does, for glyph
        cells `cell_width` wide in viewport fractions. */
    static std::vector<text_line> lay_out (const std::string& glyphs, float cell_width);
    /** Glyphs a line holds: one more would reach past the right edge. */
    static int glyphs_per_line (float cell_width);

    /** Deletes the program's GL object and releases the texture. */
    void release();

    juce::OpenGLContext* context = nullptr;
    int width = 100;            // viewport width: the unit of horizontal positions
    int height = 100;           // viewport height: the unit of vertical positions
    float banner_share = 0.0f;  // share of the viewport height at the bottom that text avoids
    float dpi = 0.0f;           // device pixels per font pixel at size 1; 0 when unknown
    juce::OpenGLTexture texture;
    juce::Image image;
    bool smooth = false;        // always sample the font linearly
    int image_width = 128;
    int image_height = 256;
    std::unique_ptr<juce::OpenGLShaderProgram> program;
    juce::String vertex_shader;
    juce::String fragment_shader;
    int line_height = 16;       // font pixels
    int cell_width = 8;
    int cell_height = 16;
    float size = 1.0f;          // viewport units per font pixel
    bool logical = true;        // lays out in UI units and follows the UI scale

    static const char* const default_vertex_shader;
    static const char* const default_fragment_shader;

private:
    JUCE_DECLARE_NON_COPYABLE (text_renderer)
};
