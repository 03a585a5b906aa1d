/*
 * Draws the editor as usual, then stores the viewport, in that order, so that what is kept is the
 * frame just drawn.
 */
#pragma once
// The editor, reading back every frame it draws.

#include "KorvaAudioProcessorEditor.h"
#include "frame_support.h"

class probe_editor : public KorvaAudioProcessorEditor, public frame_store
{
public:
    explicit probe_editor (KorvaAudioProcessor& p)
        : KorvaAudioProcessorEditor (p, p.param_count, p.programs[(size_t) p.current_program], p.table)
    {
    }

    void renderOpenGL() override
    {
        KorvaAudioProcessorEditor::renderOpenGL();
        keep_viewport();
    }
};
