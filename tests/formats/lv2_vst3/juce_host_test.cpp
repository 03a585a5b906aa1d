// Korva.vst3 and Korva.lv2 as a host on JUCE's hosting classes sees them:
// identity, parameters and their texts, programs, audio passing through and
// the state round trip, and the editor in a window of the host, drawing the
// scope and opening its settings window at a click, closed and opened again.
// Every test runs once per format.

#include <juce_audio_processors/juce_audio_processors.h>
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "formats/clap/host/x_pointer.h"
#include "support/plugin_file.h"
#include "support/test_time.h"

#include <atomic>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string_view>

namespace
{
struct format_case
{
    const char* format_name;
    const char* bundle;
    /** What a scan finds and the host asks the format for: the bundle's
        path, or the LV2 URI. */
    const char* identifier;
};

std::ostream& operator<< (std::ostream& out, const format_case& c) { return out << c.format_name; }

class KorvaHosted : public testing::TestWithParam<format_case>
{
protected:
    void SetUp() override
    {
        formats.addDefaultFormats();
        juce::AudioPluginFormat* format = nullptr;
        for (auto* f : formats.getFormats())
            if (f->getName() == GetParam().format_name)
                format = f;
        ASSERT_NE (format, nullptr) << "this host has no " << GetParam().format_name << " hosting";

        // A scan of the build's folder, as a host scans its plug-in folders.
        const juce::FileSearchPath folder (juce::File (GetParam().bundle).getParentDirectory().getFullPathName());
        const auto scanned = format->searchPathsForPlugins (folder, true, false);
        ASSERT_TRUE (scanned.contains (GetParam().identifier)) << scanned.joinIntoString (", ");

        juce::OwnedArray<juce::PluginDescription> found;
        format->findAllTypesForFile (found, GetParam().identifier);
        ASSERT_EQ (found.size(), 1) << "plug-ins found for " << GetParam().identifier;
        description = *found[0];

        juce::String error;
        plugin = formats.createPluginInstance (description, 48000.0, 512, error);
        ASSERT_NE (plugin, nullptr) << error;
    }

    void TearDown() override
    {
        if (plugin != nullptr)
            plugin->releaseResources();
        plugin.reset();
    }

    juce::AudioProcessorParameter* parameter_named (const juce::String& name) const
    {
        for (auto* p : plugin->getParameters())
            if (p->getName (100) == name)
                return p;
        return nullptr;
    }

    /** The parameters a host shows the user, without a bypass the wrapper may add. */
    juce::StringArray parameter_names() const
    {
        juce::StringArray names;
        for (auto* p : plugin->getParameters())
            if (! p->getName (100).equalsIgnoreCase ("bypass"))
                names.add (p->getName (100));
        return names;
    }

    juce::AudioPluginFormatManager formats;
    juce::PluginDescription description;
    std::unique_ptr<juce::AudioPluginInstance> plugin;
};

TEST_P (KorvaHosted, DescriptionCarriesKorvasIdentity)
{
    EXPECT_EQ (description.name, "Korva");
    EXPECT_EQ (description.manufacturerName, "quillfen");
    EXPECT_FALSE (description.isInstrument);
    EXPECT_EQ (plugin->getName(), "Korva");
    EXPECT_TRUE (plugin->hasEditor());
    EXPECT_FALSE (plugin->acceptsMidi());
    EXPECT_FALSE (plugin->producesMidi());
    EXPECT_EQ (plugin->getTailLengthSeconds(), 0.0);
    if (GetParam().format_name == juce::String ("LV2"))
        EXPECT_EQ (description.fileOrIdentifier, "https://quillfen.net/plugins/korva");
    else // the categories a VST3 host files it under, and nothing else
        EXPECT_EQ (description.category, "Fx|Analyzer");
}

TEST_P (KorvaHosted, ParametersAreTheTenWithTheirTexts)
{
    // VST3 hosts change programs through a parameter of their own, last;
    // JUCE's LV2 hosting lists the parameters sorted by their URIs.
    const bool vst3 = GetParam().format_name == juce::String ("VST3");
    auto names = parameter_names();
    if (! vst3)
        names.sort (false);
    EXPECT_EQ (names.joinIntoString (","), vst3 ? "XY,Time,Time XY,Scale,Hold,Sync,Grid,Hue,Saturation,Value,Program"
                                                : "Grid,Hold,Hue,Saturation,Scale,Sync,Time,Time XY,Value,XY");

    struct text_row
    {
        const char* name;
        float value;
        const char* text;
    };
    const text_row rows[] = {
        { "Time", 0.0f, "0.42ms" }, { "Time", 1.0f, "2000ms" }, { "Scale", 0.5f, "20dB" },
        { "Scale", 0.0f, "0dB" },   { "XY", 1.0f, "On" },       { "XY", 0.0f, "Off" },
    };
    // LV2 carries no value texts: its hosts show the numbers.
    for (const auto& row : rows)
    {
        if (! vst3)
            break;
        auto* p = parameter_named (row.name);
        ASSERT_NE (p, nullptr) << row.name;
        EXPECT_EQ (p->getText (row.value, 100), row.text) << row.name << " at " << row.value;
    }

    // Defaults as the processor gives them.
    EXPECT_NEAR (parameter_named ("Time")->getValue(), 0.4f, 1e-4f);
    EXPECT_NEAR (parameter_named ("Hue")->getValue(), 0.54f, 1e-4f);
    EXPECT_EQ (parameter_named ("Sync")->getValue(), 1.0f);
}

TEST_P (KorvaHosted, OffersTheTwentyPrograms)
{
    ASSERT_EQ (plugin->getNumPrograms(), 20);
    // LV2 hosts list the presets in an order of their own.
    juce::StringArray names, expected { "Default" };
    for (int k = 0; k < 20; ++k)
        names.add (plugin->getProgramName (k));
    for (int k = 1; k < 20; ++k)
        expected.add ("Program " + juce::String (k));
    if (GetParam().format_name == juce::String ("LV2"))
    {
        names.sort (true);
        expected.sort (true);
    }
    EXPECT_EQ (names.joinIntoString (","), expected.joinIntoString (","));
}

/** Feeds `blocks` blocks of a sine per channel (each channel its own
    pitch) through the prepared plug-in; each must come out as it went in. */
void expect_passes_through (juce::AudioPluginInstance& plugin, int channels, int blocks)
{
    juce::AudioBuffer<float> buffer (channels, 512), expected (channels, 512);
    juce::MidiBuffer midi;
    for (int block = 0; block < blocks; ++block)
    {
        for (int ch = 0; ch < channels; ++ch)
            for (int i = 0; i < 512; ++i)
                expected.setSample (ch, i, 0.5f * std::sin (0.01f * (float) (block * 512 + i) * (float) (ch + 1)));
        buffer.makeCopyOf (expected);
        plugin.processBlock (buffer, midi);
        for (int ch = 0; ch < channels; ++ch)
            for (int i = 0; i < 512; ++i)
                ASSERT_EQ (buffer.getSample (ch, i), expected.getSample (ch, i))
                    << "block " << block << " channel " << ch << " sample " << i;
    }
}

TEST_P (KorvaHosted, PassesStereoAudioThroughUnchanged)
{
    plugin->enableAllBuses();
    plugin->prepareToPlay (48000.0, 512);
    ASSERT_EQ (plugin->getTotalNumInputChannels(), 2);
    ASSERT_EQ (plugin->getTotalNumOutputChannels(), 2);
    expect_passes_through (*plugin, 2, 8);
}

TEST_P (KorvaHosted, MonoTrackWhereTheFormatOffersIt)
{
    // VST3 hosts may ask for a mono layout on a mono track; an LV2 plug-in's
    // ports are fixed in its ttl files, stereo, and its hosts feed a mono
    // track into both.
    const bool vst3 = GetParam().format_name == juce::String ("VST3");
    const juce::AudioProcessor::BusesLayout mono { { juce::AudioChannelSet::mono() }, { juce::AudioChannelSet::mono() } };
    ASSERT_EQ (plugin->setBusesLayout (mono), vst3);
    if (! vst3)
        return;

    plugin->prepareToPlay (48000.0, 512);
    ASSERT_EQ (plugin->getTotalNumInputChannels(), 1);
    ASSERT_EQ (plugin->getTotalNumOutputChannels(), 1);
    expect_passes_through (*plugin, 1, 4);
}

TEST_P (KorvaHosted, StateRoundTripRestoresTheValues)
{
    juce::MemoryBlock fresh;
    plugin->getStateInformation (fresh);
    ASSERT_GT (fresh.getSize(), 0u);

    // The processor's own blob travels inside what the host keeps.
    const juce::String fresh_text = fresh.toString();
    const juce::String expected_start = "1\n400\n-999\n-999\n0\n0\nDefault\n1,0,0.4,0.4,0,0,1,1,0.54,0.9,0.65,\n";
    bool carries_blob = fresh_text.contains (expected_start);
    if (! carries_blob)
    {
        // Hosts that wrap the state in XML keep it as base64.
        // (after a binary header of the host's own).
        const auto xml_start = (int) std::string_view ((const char*) fresh.getData(), fresh.getSize()).find ('<');
        if (auto xml = juce::parseXML (juce::String::fromUTF8 ((const char*) fresh.getData() + juce::jmax (0, xml_start),
                                                              (int) fresh.getSize() - juce::jmax (0, xml_start))))
            for (auto* e : xml->getChildIterator())
            {
                juce::MemoryBlock decoded;
                if (decoded.fromBase64Encoding (e->getAllSubText().trim())
                    && decoded.toString().contains (expected_start))
                    carries_blob = true;
            }
    }
    if (! carries_blob)
    {
        // An LV2 host keeps it as a string in the saved preset.
        const auto marker = juce::String ("korva:StateString> \"");
        const auto at = fresh_text.indexOf (marker);
        juce::MemoryBlock decoded;
        if (at >= 0
            && decoded.fromBase64Encoding (fresh_text.substring (at + marker.length()).upToFirstOccurrenceOf ("\"", false, false)))
            carries_blob = decoded.toString().contains (expected_start);
    }
    EXPECT_TRUE (carries_blob) << fresh_text.substring (0, 2000);

    // Parameter changes travel between an LV2 host and its plug-in with
    // the audio, in the runs of the plug-in: a few blocks carry them.
    plugin->prepareToPlay (48000.0, 512);
    const auto run_a_few_blocks = [this] {
        juce::AudioBuffer<float> buffer (2, 512);
        juce::MidiBuffer midi;
        for (int block = 0; block < 4; ++block)
        {
            buffer.clear();
            plugin->processBlock (buffer, midi);
            juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
        }
    };

    auto* scale = parameter_named ("Scale");
    ASSERT_NE (scale, nullptr);
    scale->setValueNotifyingHost (0.75f);
    run_a_few_blocks();
    ASSERT_NEAR (scale->getValue(), 0.75f, 1e-4f);
    juce::MemoryBlock changed;
    plugin->getStateInformation (changed);
    ASSERT_NE (changed, fresh) << "the plug-in did not take the host's value";

    plugin->setStateInformation (fresh.getData(), (int) fresh.getSize());
    run_a_few_blocks();
    EXPECT_NEAR (scale->getValue(), 0.0f, 1e-4f) << "the host was not told the loaded value";

    juce::MemoryBlock again;
    plugin->getStateInformation (again);
    EXPECT_EQ (again, fresh);
}

/** The pixels of a window as seen on the screen, as 0xRRGGBB row by row. */
juce::Image picture_of (juce::Component& window)
{
    juce::Image picture;
    auto* peer = window.getPeer();
    Display* display = XOpenDisplay (nullptr);
    if (peer == nullptr || display == nullptr)
        return picture;
    const auto w = window.getWidth(), h = window.getHeight();
    XSync (display, False);
    if (XImage* image = XGetImage (display, (Window) (juce::pointer_sized_uint) peer->getNativeHandle(), 0, 0,
                                   (unsigned) w, (unsigned) h, AllPlanes, ZPixmap))
    {
        picture = juce::Image (juce::Image::RGB, w, h, false);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                picture.setPixelAt (x, y, juce::Colour ((juce::uint32) XGetPixel (image, x, y) | 0xff000000u));
        XDestroyImage (image);
    }
    XCloseDisplay (display);
    return picture;
}

bool same_pixels (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return false;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;
    return true;
}

void write_png (const juce::Image& picture, const juce::String& name)
{
    auto file = juce::File (KORVA_TEST_OUTPUT_DIR).getChildFile (name);
    file.getParentDirectory().createDirectory();
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat().writeImageToStream (picture, out);
}

/** How the editor's picture looks: the teal tube face is lit over much of
    it, the trace is drawn bright, and it is not one flat colour. */
struct picture_summary
{
    double face_share = 0.0;
    double bright_share = 0.0;
    int distinct_colours = 0;
};

picture_summary summarise (const juce::Image& picture)
{
    picture_summary s;
    std::set<juce::uint32> colours;
    int face = 0, bright = 0, total = 0;
    for (int y = 0; y < picture.getHeight(); y += 2)
        for (int x = 0; x < picture.getWidth(); x += 2)
        {
            const auto c = picture.getPixelAt (x, y);
            colours.insert (c.getARGB());
            face += c.getBlue() > 60 && c.getBlue() > c.getRed() + 30;
            bright += c.getGreen() > 180 && c.getBlue() > 180;
            ++total;
        }
    s.face_share = total > 0 ? (double) face / total : 0.0;
    s.bright_share = total > 0 ? (double) bright / total : 0.0;
    s.distinct_colours = (int) colours.size();
    return s;
}

/** The host's window, holding the plug-in's editor. */
class editor_window : public juce::DocumentWindow
{
public:
    explicit editor_window (juce::AudioProcessorEditor* editor)
        : DocumentWindow ("Korva under test", juce::Colours::blue, 0, true)
    {
        setUsingNativeTitleBar (true);
        setContentNonOwned (editor, true);
        setTopLeftPosition (0, 0);
        setVisible (true);
    }
};

/** JUCE's LV2 hosting on Linux embeds the plug-in's window in a holder
    window of its own that it never sizes: the holder stays 1 x 1 pixel and
    clips the editor away, whatever the plug-in does. Real LV2 hosts give
    the plug-in their own window to draw in; this host sizes the holder (the
    one other window on its desktop) to the editor, as they would. */
void size_the_lv2_holder (const juce::Component& host_window, const juce::Component& editor)
{
    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* c = desktop.getComponent (i); c != &host_window && c->getWidth() < 10)
            c->setSize (editor.getWidth(), editor.getHeight());
}

/** Deletes an editor the host has taken out of its window once the host has
    handled what that window's going brought and every call queued until
    then has run. JUCE 7.0.5's XEmbed component, which holds an LV2 editor in
    the host's window, answers a ConfigureNotify of the window it embeds
    (such as the one sizing the holder causes) with a queued call that keeps
    a bare pointer to itself. Under load that event can reach the host late,
    with the X events of the window's closing; deleted before its call ran,
    the component leaves the call to run on freed memory. */
void delete_once_the_host_settles (std::unique_ptr<juce::AudioProcessorEditor>& editor)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
    auto ran = std::make_shared<std::atomic<bool>> (false);
    juce::MessageManager::callAsync ([ran] { *ran = true; });
    korva_test::wait_until ([&] { return ran->load(); },
                            [] { juce::MessageManager::getInstance()->runDispatchLoopUntil (10); }, 30.0);
    editor.reset();
}

/** A click with the display's real pointer on the scope opens the plug-in's
    settings window; a second one, beside it, closes it again. */
void click_open_and_closed_the_settings_window (const juce::Component& content)
{
    x_pointer pointer;
    ASSERT_TRUE (pointer.ok()) << "the test display offers XTest";
    const auto scope = content.getScreenBounds().reduced (12);
    const auto click = [&] (juce::Point<int> at) {
        pointer.move_to (at.x, at.y);
        juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
        pointer.press();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
        pointer.release();
    };
    const auto settings_shown_within = [&] (bool shown) {
        return korva_test::wait_until ([&] { return pointer.find_window ("Korva Settings").has_value() == shown; },
                                       [] { juce::MessageManager::getInstance()->runDispatchLoopUntil (50); }, 20.0);
    };
    click (scope.getTopLeft());
    ASSERT_TRUE (settings_shown_within (true)) << "a click at " << scope.getTopLeft().toString()
                                               << " on the scope showed no settings window; the display's windows:\n"
                                               << pointer.describe();

    // The second click goes to a corner of the scope that the
    // settings window leaves free (it opens over the editor).
    const auto opened = pointer.find_window ("Korva Settings");
    ASSERT_TRUE (opened.has_value());
    const juce::Rectangle<int> settings (opened->x, opened->y, opened->width, opened->height);
    std::optional<juce::Point<int>> free_corner;
    for (auto corner : { scope.getTopLeft(), scope.getTopRight(), scope.getBottomLeft(), scope.getBottomRight() })
        if (! free_corner && ! settings.contains (corner))
            free_corner = corner;
    ASSERT_TRUE (free_corner.has_value()) << "the settings window " << settings.toString() << " covers the scope "
                                          << scope.toString();
    click (*free_corner);
    EXPECT_TRUE (settings_shown_within (false))
        << "a second click at " << free_corner->toString() << " left the settings window at "
        << settings.toString() << " open";
}

TEST_P (KorvaHosted, EditorDrawsTheScopeInTheHostsWindowAgainAndAgain)
{
    plugin->enableAllBuses();
    plugin->prepareToPlay (48000.0, 512);
    const juce::String format = GetParam().format_name;

    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE ("round " + std::to_string (round));
        std::unique_ptr<juce::AudioProcessorEditor> editor (plugin->createEditorIfNeeded());
        ASSERT_NE (editor, nullptr);
        EXPECT_GT (editor->getWidth(), 100);
        EXPECT_GT (editor->getHeight(), 100);
        {
            editor_window window (editor.get());
            if (format == "LV2")
            {
                juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
                size_the_lv2_holder (window, *editor);
            }
            // Audio keeps coming while the editor draws, until the picture
            // shows the scope with its trace (a slow renderer takes a while).
            auto* content = window.getContentComponent();
            ASSERT_NE (content, nullptr);
            juce::AudioBuffer<float> buffer (2, 512);
            juce::MidiBuffer midi;
            int tick = 0;
            juce::Image picture;
            picture_summary summary;
            korva_test::wait_until (
                [&] {
                    picture = picture_of (window).getClippedImage (content->getBoundsInParent());
                    summary = summarise (picture);
                    return picture.isValid() && summary.face_share > 0.5 && summary.bright_share > 0.01
                        && summary.distinct_colours > 50;
                },
                [&] {
                    for (int block = 0; block < 4; ++block, ++tick)
                    {
                        for (int ch = 0; ch < 2; ++ch)
                            for (int i = 0; i < 512; ++i)
                                buffer.setSample (ch, i, 0.8f * std::sin (0.05f * (float) (tick * 512 + i)));
                        plugin->processBlock (buffer, midi);
                        juce::MessageManager::getInstance()->runDispatchLoopUntil (25);
                    }
                },
                30.0);
            ASSERT_TRUE (picture.isValid());
            write_png (picture, "juce-host-editor-" + format.toLowerCase() + "-" + juce::String (round) + ".png");
            EXPECT_GT (summary.face_share, 0.5) << "the tube face is not drawn";
            EXPECT_GT (summary.bright_share, 0.01) << "no bright trace";
            EXPECT_GT (summary.distinct_colours, 50) << "the picture is flat";

            click_open_and_closed_the_settings_window (*content);
            // The editor notes at its next tick that the window was closed
            // (a new editor reopens it at its first tick otherwise); a new
            // frame shows that a tick has run. Only then does the host close
            // the editor, as a person would not within one tick of a click.
            const auto after_the_click = picture_of (window);
            EXPECT_TRUE (korva_test::wait_until ([&] { return ! same_pixels (picture_of (window), after_the_click); },
                                                 [] { juce::MessageManager::getInstance()->runDispatchLoopUntil (20); },
                                                 20.0))
                << "no frame after the click";
            window.clearContentComponent();
        }
        delete_once_the_host_settles (editor);
        juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
    }
}


/** What the plug-in tells its host: a state change outside the parameters
    (which a host takes as an unsaved change of its project) and parameter
    values the plug-in sends. */
struct host_notes : juce::AudioProcessorListener
{
    std::atomic<int> state_changes { 0 };
    std::atomic<int> values_sent { 0 };

    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { ++values_sent; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
    {
        if (details.nonParameterStateChanged)
            ++state_changes;
    }
};

/** Runs the editor in the host's window while audio comes, until its
    picture has changed `frames` times (each change is a tick of the editor),
    or gives up after a generous deadline. */
bool run_editor_frames (juce::AudioPluginInstance& plugin, juce::Component& window, int frames)
{
    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer midi;
    int tick = 0, changes = 0;
    auto last = picture_of (window);
    return korva_test::wait_until (
        [&] {
            auto now = picture_of (window);
            if (! same_pixels (now, last))
                ++changes;
            last = now;
            return changes >= frames;
        },
        [&] {
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < 512; ++i)
                    buffer.setSample (ch, i, 0.8f * std::sin (0.05f * (float) (tick * 512 + i)));
            ++tick;
            plugin.processBlock (buffer, midi);
            juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
        },
        60.0);
}

TEST_P (KorvaHosted, ReopenedEditorLeavesTheProjectUnchangedUntilTheUserActs)
{
    plugin->enableAllBuses();
    plugin->prepareToPlay (48000.0, 512);
    const juce::String format = GetParam().format_name;
    x_pointer pointer;
    ASSERT_TRUE (pointer.ok()) << "the test display offers XTest";

    // A project saved with the editor and its settings window open: the
    // user opens the editor, clicks the scope, and the host saves.
    juce::MemoryBlock saved;
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (plugin->createEditorIfNeeded());
        ASSERT_NE (editor, nullptr);
        {
            editor_window window (editor.get());
            if (format == "LV2")
            {
                juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
                size_the_lv2_holder (window, *editor);
            }
            ASSERT_TRUE (run_editor_frames (*plugin, window, 3));
            const auto scope = window.getContentComponent()->getScreenBounds().reduced (12);
            pointer.move_to (scope.getX(), scope.getY());
            juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
            pointer.press();
            juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
            pointer.release();
            ASSERT_TRUE (korva_test::wait_until ([&] { return pointer.find_window ("Korva Settings").has_value(); },
                                                 [] { juce::MessageManager::getInstance()->runDispatchLoopUntil (50); }, 20.0))
                << "a click on the scope showed no settings window";
            ASSERT_TRUE (run_editor_frames (*plugin, window, 45));
            plugin->getStateInformation (saved);
            window.clearContentComponent();
        }
        delete_once_the_host_settles (editor);
    }
    juce::MessageManager::getInstance()->runDispatchLoopUntil (100);

    // The project opens again: a new instance takes the saved state, the
    // host's window opens the editor, which brings its settings window back.
    juce::String error;
    std::unique_ptr<juce::AudioPluginInstance> reopened (formats.createPluginInstance (description, 48000.0, 512, error));
    ASSERT_NE (reopened, nullptr) << error;
    reopened->enableAllBuses();
    reopened->prepareToPlay (48000.0, 512);
    reopened->setStateInformation (saved.getData(), (int) saved.getSize());
    {
        juce::AudioBuffer<float> buffer (2, 512);
        juce::MidiBuffer midi;
        for (int block = 0; block < 4; ++block)
        {
            reopened->processBlock (buffer, midi);
            juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
        }
    }
    host_notes notes;
    reopened->addListener (&notes);
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (reopened->createEditorIfNeeded());
        ASSERT_NE (editor, nullptr);
        {
            editor_window window (editor.get());
            if (format == "LV2")
            {
                juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
                size_the_lv2_holder (window, *editor);
            }
            EXPECT_TRUE (korva_test::wait_until ([&] { return pointer.find_window ("Korva Settings").has_value(); },
                                                 [] { juce::MessageManager::getInstance()->runDispatchLoopUntil (50); }, 20.0))
                << "the settings window did not come back";
            // Well past the first second, after which the settings window
            // remembers where it is moved to.
            ASSERT_TRUE (run_editor_frames (*reopened, window, 60));
            EXPECT_EQ (notes.state_changes.load(), 0) << "reopening told the host that the project changed";
            EXPECT_EQ (notes.values_sent.load(), 0) << "reopening sent parameter values to the host";

            // The user closes the settings window with a click on the scope:
            // that is a change the host must hear of.
            const auto settings = pointer.find_window ("Korva Settings");
            ASSERT_TRUE (settings.has_value());
            const juce::Rectangle<int> covered (settings->x, settings->y, settings->width, settings->height);
            const auto scope = window.getContentComponent()->getScreenBounds().reduced (12);
            std::optional<juce::Point<int>> free_corner;
            for (auto corner : { scope.getTopLeft(), scope.getTopRight(), scope.getBottomLeft(), scope.getBottomRight() })
                if (! free_corner && ! covered.contains (corner))
                    free_corner = corner;
            ASSERT_TRUE (free_corner.has_value());
            pointer.move_to (free_corner->x, free_corner->y);
            juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
            pointer.press();
            juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
            pointer.release();
            EXPECT_TRUE (run_editor_frames (*reopened, window, 1) && korva_test::wait_until (
                [&] { return notes.state_changes.load() > 0; },
                [&] { run_editor_frames (*reopened, window, 1); }, 30.0))
                << "closing the settings window by a click did not tell the host";
            window.clearContentComponent();
        }
        delete_once_the_host_settles (editor);
    }
    reopened->removeListener (&notes);
    juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
    reopened->releaseResources();
}

// The build's bundles, unless KORVA_VST3_BUNDLE or KORVA_LV2_BUNDLE name others.
const char* const vst3_bundle = plugin_file ("KORVA_VST3_BUNDLE", KORVA_VST3_PATH);
const char* const lv2_bundle = plugin_file ("KORVA_LV2_BUNDLE", KORVA_LV2_PATH);

INSTANTIATE_TEST_SUITE_P (Formats, KorvaHosted,
                          testing::Values (format_case { "VST3", vst3_bundle, vst3_bundle },
                                          format_case { "LV2", lv2_bundle, KORVA_LV2_URI }),
                          [] (const auto& info) { return std::string (info.param.format_name); });
} // namespace
