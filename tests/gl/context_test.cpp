// A context that JUCE closes and creates again (here: the window hidden and
// shown): every registered GL object is released, the registries start again
// without duplicates, the picture comes back, and the tick never stops.

#include "gl_fixture.h"
#include "pixel_checks.h"

namespace
{
struct registry_sizes
{
    size_t textures, programs, renderers, frame_buffers;
    bool operator== (const registry_sizes&) const = default;
};

registry_sizes sizes_of (const dorvane_gui& g)
{
    return { g.textures.size(), g.shader_programs.size(), g.text_renderers.size(), g.frame_buffers.size() };
}

void PrintTo (const registry_sizes& s, std::ostream* os)
{
    *os << s.textures << " textures, " << s.programs << " programs, " << s.renderers << " text renderers, "
        << s.frame_buffers << " framebuffers";
}

TEST_F (gl_fixture, ClosedContextReleasesEverythingAndIsRebuiltWhenShownAgain)
{
    const gl_test_options options { .display_width = 426,
                                    .display_height = 100,
                                    .banner = true,
                                    .frame_buffers = true,
                                    .labels = true,
                                    .extra_program = std::pair { plain_vertex_shader, plain_fragment_shader } };
    auto& w = open_window (options, { { "OK", 0.0f, 0.0f, 0.0f, 0.0f } });
    ASSERT_TRUE (wait_frames (1));

    // Banner program and texture, the extra program, the built-in font and the
    // labels, two framebuffers.
    const registry_sizes first { 1, 2, 2, 2 };
    EXPECT_EQ (sizes_of (w), first);

    w.setVisible (false);
    ASSERT_TRUE (run_until ([&] { return w.closed == 1; })) << "the context was not closed";
    EXPECT_EQ (w.leaked_names(), std::vector<juce::String>()) << "GL objects outlived their context";
    EXPECT_EQ (sizes_of (w), (registry_sizes { 0, 0, 0, 0 }));
    EXPECT_FALSE (w.scaled_buffer.isValid());
    EXPECT_EQ (w.banner_texture.getTextureID(), 0u);

    // Hidden, the window does not tick either; shown, it ticks again.
    const int ticks = w.ticks;
    run_until ([] { return false; }, 0.4);
    EXPECT_EQ (w.ticks, ticks) << "a hidden window ticked";

    const int frames = w.frames();
    w.setVisible (true);
    ASSERT_TRUE (run_until ([&] { return w.created == 2 && w.frames() >= frames + 2; }))
        << "the context was not created again";
    EXPECT_TRUE (run_until ([&] { return w.ticks > ticks + 1; })) << "the tick did not come back";
    EXPECT_EQ (sizes_of (w), first) << "the registries collected duplicates";

    const auto frame = capture();
    EXPECT_EQ (glyph_mismatch (frame, 'O', 0, 0, juce::Colours::white, gl_test_window::scene), "");
    EXPECT_EQ (glyph_mismatch (frame, 'K', 8, 0, juce::Colours::white, gl_test_window::scene), "");
    EXPECT_EQ (banner_mismatch (frame, w.last_banner_position()), "");
    const auto s = w.last_samples();
    EXPECT_TRUE (s[0].valid && s[1].valid) << "framebuffers were not created again";
    EXPECT_EQ (s[1].centre.toDisplayString (false), "000000");
}
} // namespace

namespace
{
TEST_F (gl_fixture, ListensToItsParametersUntilShutdown)
{
    auto& w = make_window ({ .listened = { "hue", "grid" } });
    const auto change = [&] (const char* id, float value) { processor().tree_state.getParameter (id)->setValueNotifyingHost (value); };

    change ("hue", 0.3f);
    change ("grid", 0.0f);
    change ("scale", 0.7f); // not listened to
    EXPECT_EQ (w.changes, 2);
    EXPECT_EQ (w.parameter_ids, (std::vector<juce::String> { "hue", "grid" }));

    w.shutdown();
    change ("hue", 0.6f);
    change ("grid", 1.0f);
    EXPECT_EQ (w.changes, 2) << "a listener outlived shutdown";
}
} // namespace

namespace
{
// JUCE starts creating a window's context on its render thread while the
// message thread goes on resizing the window and laying it out. Creation
// fills the registries that the layout pass walks and reads the window's
// size; ThreadSanitizer reports the two if they can meet. Either way the
// window ends up laid out at its last size.
TEST_F (gl_fixture, ContextCreatedWhileTheWindowIsResizedEndsUpLaidOutAtTheLastSize)
{
    auto& w = make_window ({ .frame_buffers = true, .labels = true });
    w.addToDesktop (0);
    w.setVisible (true);

    int size = 100;
    ASSERT_TRUE (run_until ([&] {
        size += 2;
        w.set_display_size (size, size);
        w.timer_tick(); // the layout pass: component bounds and text viewports
        return w.created > 0;
    })) << "the context was not created";
    ASSERT_TRUE (wait_frames (3));

    EXPECT_EQ (w.getBounds().getWidth(), size);
    EXPECT_EQ (w.getBounds().getHeight(), size);
    EXPECT_EQ (std::pair (w.text.width, w.text.height), std::pair (size, size));
    EXPECT_EQ (std::pair (w.labels.width, w.labels.height), std::pair (size, size));
    EXPECT_EQ (w.text_renderers.size(), 2u);
}
} // namespace
