/*
 * Gathers Korva's parameter values into the picture's settings through a single mapping, whatever
 * the source of the values, and resets the processor's count of unread blocks.
 */
#include "scope_front_end.h"
#include "KorvaAudioProcessor.h"

namespace korva
{
KorvaScopePicture::settings picture_settings_from (const std::function<float (param_index)>& normalised_value)
{
    // p_hold is not passed on here; the other nine parameters are.
    KorvaScopePicture::settings s;
    s.xy = normalised_value (p_xy);
    s.time = normalised_value (p_time);
    s.timexy = normalised_value (p_timexy);
    s.scale = normalised_value (p_scale);
    s.sync = normalised_value (p_sync);
    s.grid = normalised_value (p_grid);
    s.hue = normalised_value (p_hue);
    s.saturation = normalised_value (p_saturation);
    s.value = normalised_value (p_value);
    return s;
}

KorvaScopePicture::settings picture_settings_of (const KorvaAudioProcessor& processor)
{
    // The pointer is used unchecked, so every id in the table must exist in the processor's
    // layout.
    return picture_settings_from ([&] (param_index k) {
        return processor.tree_state.getParameter (parameters[k].id)->getValue();
    });
}

void acknowledge_captured_blocks (KorvaAudioProcessor& processor)
{
    processor.blocks_unread.exchange (0);
}
} // namespace korva
