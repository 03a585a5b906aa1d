// A shader stage that does not compile: a warning box per failed stage with
// the driver's compile log and the request to mail it, and the window goes on
// with the program object it got.

#include "gl_fixture.h"
#include "pixel_checks.h"

namespace
{
const juce::String broken = "#version 150 core\nvoid main(){\n\tthis is not glsl\n}";

struct shader_case
{
    const char* name;
    juce::String vertex, fragment;
    juce::StringArray titles;
};

void PrintTo (const shader_case& c, std::ostream* os) { *os << c.name; }

const shader_case shader_cases[] = {
    { "vertex", broken, plain_fragment_shader, { "Vertex shader error" } },
    { "fragment", plain_vertex_shader, broken, { "Fragment shader error" } },
    { "both", broken, broken, { "Vertex shader error", "Fragment shader error" } },
};

std::vector<juce::AlertWindow*> warning_boxes()
{
    std::vector<juce::AlertWindow*> boxes;
    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* box = dynamic_cast<juce::AlertWindow*> (desktop.getComponent (i)))
            boxes.push_back (box);
    return boxes;
}

class ShaderError : public gl_fixture, public testing::WithParamInterface<shader_case> {};

TEST_P (ShaderError, ShowsOneBoxPerFailedStageWithTheLogAndDrawingGoesOn)
{
    const auto& c = GetParam();
    const gl_test_options options { .extra_program = std::pair { c.vertex, c.fragment } };
    auto& w = open_window (options, { { "OK", 0.0f, 0.0f, 0.0f, 0.0f } });

    ASSERT_TRUE (run_until ([&] { return (int) warning_boxes().size() >= c.titles.size(); }))
        << "no warning box appeared";
    run_until ([] { return false; }, 0.3); // no further box should follow

    const auto boxes = warning_boxes();
    ASSERT_EQ ((int) boxes.size(), c.titles.size());
    const juce::String request = "\n\nPlease mail me this info along with your graphics card and os details at "
                                 KORVA_TEST_SUPPORT_EMAIL ". THANKS!";
    juce::StringArray titles;
    for (auto* box : boxes)
    {
        titles.add (box->getName());
        // The box describes itself as its title, ". " and its message.
        const auto message = box->getDescription().fromFirstOccurrenceOf (box->getName() + ". ", false, false);
        EXPECT_TRUE (message.endsWith (request)) << message;
        const auto log = message.dropLastCharacters (request.length());
        EXPECT_TRUE (log.containsIgnoreCase ("error")) << "compile log: " << log;
    }
    titles.sort (false);
    auto wanted = c.titles;
    wanted.sort (false);
    EXPECT_EQ (titles.joinIntoString ("|"), wanted.joinIntoString ("|"));

    // The program came back and is registered; frames keep coming and the
    // built-in text still draws.
    ASSERT_NE (w.extra_program, nullptr);
    EXPECT_NE (std::find (w.shader_programs.begin(), w.shader_programs.end(), w.extra_program), w.shader_programs.end());
    ASSERT_TRUE (wait_frames (3));
    const auto frame = capture();
    EXPECT_EQ (glyph_mismatch (frame, 'O', 0, 0, juce::Colours::white, gl_test_window::scene), "");
    EXPECT_EQ (glyph_mismatch (frame, 'K', 8, 0, juce::Colours::white, gl_test_window::scene), "");
}

INSTANTIATE_TEST_SUITE_P (Stages, ShaderError, testing::ValuesIn (shader_cases),
                          [] (const auto& test) { return std::string (test.param.name); });
} // namespace
