#pragma once
// Draws text with a bitmap font held in an image of 16 x 16 glyph cells: one
// textured quad per byte of the text's UTF-8 form. Positions and sizes are
// fractions of a viewport whose size the renderer is told, so text lands in
// the same place whatever the window size.

#include <juce_opengl/juce_opengl.h>

#include <memory>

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
        stands it on y. Lines break at newlines and wherever one more glyph
        would not fit across the viewport. The caller has the unit quad bound
        as the array buffer and the blend state it wants. */
    void draw_text (float fg_r, float fg_g, float fg_b, float fg_a,
                    float bg_r, float bg_g, float bg_b, float bg_a,
                    const juce::String& text, float x, float y, float align_x, float align_y);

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
