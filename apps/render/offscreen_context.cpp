// What both systems' off-screen contexts share: the driver's own name, asked
// through the context once it is current (its entry points loaded).

#include "offscreen_context.h"

#include <juce_opengl/juce_opengl.h>

namespace korva_render
{
std::string offscreen_context::renderer_name() const
{
    const auto* name = (const char*) juce::gl::glGetString (juce::gl::GL_RENDERER);
    return name != nullptr ? name : "";
}
} // namespace korva_render
