#pragma once
// What every front end that draws the scope (the editor, korva-render) takes
// from the product through one door rather than each its own copy: the
// picture's settings made from Korva's parameters, and the acknowledgement
// of captured blocks that keeps the capture running.

#include "KorvaScopePicture.h"
#include "korva_parameters.h"

#include <functional>

class KorvaAudioProcessor;

namespace korva
{
/** The picture's settings from the normalised values of Korva's parameters,
    asked for by index. */
KorvaScopePicture::settings picture_settings_from (const std::function<float (param_index)>& normalised_value);

/** The picture's settings from the processor's host-facing parameters. */
KorvaScopePicture::settings picture_settings_of (const KorvaAudioProcessor& processor);

/** The front end has taken what was captured: the count of blocks since the
    last acknowledgement starts again at 0, so the capture, which pauses when
    nobody has acknowledged for about a second's worth of blocks, goes on.
    Message thread (or the thread that owns the picture), once a tick. */
void acknowledge_captured_blocks (KorvaAudioProcessor& processor);
} // namespace korva
