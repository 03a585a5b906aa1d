// UI scale and window sizing of dorvane_gui: the scale fixed at start, the
// component sized from the display size, and the layout pass that re-applies
// sizes and text viewports after a new display size or rendering scale.

#include "dorvane_gui.h"
#include "ui_scale.h"

void dorvane_gui::fix_ui_scale()
{
    // A scale that is not known yet, or not a usable number, is replaced by the
    // default, which is also written back to the settings file.
    if (! ui_scale_rules::usable (dsp->ui_scale_factor))
        dsp->set_ui_scale (default_scale);

    ui_scale = (float) dsp->ui_scale_factor;
    pixel_scale = ui_scale;

    if (display_width != 0 && display_height != 0)
        apply_display_size();
}

void dorvane_gui::apply_display_size()
{
    const auto size = ui_scale_rules::component_size (display_width, display_height, ui_scale, default_scale, banner);
    component->setBounds (component->getX(), component->getY(), size.x, size.y);

    if (banner)
        banner_share = (float) ui_scale_rules::banner_height (default_scale, ui_scale) / (float) component->getHeight();
}

void dorvane_gui::set_display_size (int width, int height)
{
    if (width == display_width && height == display_height)
    {
        const auto size = ui_scale_rules::component_size (width, height, ui_scale, default_scale, banner);
        if (size.x != component->getWidth() || size.y != component->getHeight())
            component->setBounds (component->getX(), component->getY(), size.x, size.y);
        return;
    }

    display_width = width;
    display_height = height;
    layout_pending = true;
}

void dorvane_gui::layout_pass()
{
    layout_pending = false;

    if (display_width != 0 && display_height != 0)
        apply_display_size();

    for (auto* renderer : text_renderers)
    {
        if (renderer->logical)
        {
            renderer->width = (int) ((float) component->getWidth() / ui_scale);
            renderer->height = (int) ((float) component->getHeight() / ui_scale);
            renderer->dpi = ui_scale * render_scale;
        }
        else
        {
            renderer->width = component->getWidth();
            renderer->height = component->getHeight();
        }
        renderer->banner_share = banner_share;
    }
}

void dorvane_gui::track_render_scale()
{
    const auto scale = context.getRenderingScale();
    if (scale != (double) render_scale)
    {
        render_scale = (float) scale;
        layout_pending = true;
    }
    pixel_scale = render_scale;
}
