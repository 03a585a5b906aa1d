#pragma once
// Compiling a program from GLSL text. A stage that does not compile is shown
// to the user in a warning box with the driver's compile log, and building
// goes on with the program object as it is.

#include <juce_opengl/juce_opengl.h>

/** Adds the vertex and the fragment stage (the second whatever became of the
    first), reporting each failure, then links without looking at the result. */
void compile_program (juce::OpenGLShaderProgram& program,
                      const juce::String& vertex_source,
                      const juce::String& fragment_source);

/** The text of the warning box: the compile log and a request to mail it. */
juce::String shader_error_message (const juce::String& compile_log);

/** Shows the warning box without waiting for the user. Any thread. */
void report_shader_error (const juce::String& title, const juce::String& compile_log);
