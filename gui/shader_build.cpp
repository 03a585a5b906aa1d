#include "shader_build.h"

#ifndef DORVANE_SUPPORT_EMAIL
 #error "DORVANE_SUPPORT_EMAIL must name the address that shader error reports go to"
#endif

using namespace juce::gl;

void compile_program (juce::OpenGLShaderProgram& program,
                      const juce::String& vertex_source,
                      const juce::String& fragment_source)
{
    if (! program.addShader (vertex_source, GL_VERTEX_SHADER))
        report_shader_error ("Vertex shader error", program.getLastError());

    if (! program.addShader (fragment_source, GL_FRAGMENT_SHADER))
        report_shader_error ("Fragment shader error", program.getLastError());

    program.link();
}

juce::String shader_error_message (const juce::String& compile_log)
{
    return compile_log + "\n\nPlease mail me this info along with your graphics card and os details at "
           + DORVANE_SUPPORT_EMAIL + ". THANKS!";
}

void report_shader_error (const juce::String& title, const juce::String& compile_log)
{
    const auto options = juce::MessageBoxOptions()
                             .withIconType (juce::MessageBoxIconType::WarningIcon)
                             .withTitle (title)
                             .withMessage (shader_error_message (compile_log))
                             .withButton ("OK!");

    // Programs are built on the render thread. Showing a box needs the message
    // thread; posting it there (instead of waiting for it) keeps the render
    // thread from blocking on a message thread that may be busy closing it.
    juce::MessageManager::callAsync ([options]
    {
        juce::AlertWindow::showAsync (options, (juce::ModalComponentManager::Callback*) nullptr);
    });
}
