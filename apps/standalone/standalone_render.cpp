// The render dialog. The render itself is korva-render, run as a child
// process (platform/child_process.h) rather than a job on a thread of this
// program: a crash or a fault of the GL driver in the render ends that
// process alone, never the live program with its audio and its scope;
// Cancel is a request to end it, on which korva-render stops at the next
// frame and removes its unfinished file; and the render is the very one
// `korva-render` makes from the command line. Its --progress-lines reports
// every frame on its standard error, which comes here through a pipe that a
// thread of the dialog reads; the dialog's timer shows what it gathered.

#include "standalone_render.h"

#include "KorvaAudioProcessor.h"
#include "child_process.h"
#include "korva_parameters.h"
#include "render_request.h"
#include "video_formats.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

namespace korva
{
namespace
{
const char* const dialog_title = "Render audio file to video";
const char* const audio_patterns = "*.wav;*.wave;*.aif;*.aiff;*.aifc;*.flac;*.ogg;*.oga;*.opus;*.mp3;*.caf;*.w64";

/** korva-render running as a child, its standard error read on a thread. */
class render_run
{
public:
    // Copes with three states: never started (no thread, both ends at -1), still running, and
    // already collected, where only the write end is left to close. For a render that still runs,
    // the calling thread is held here until the child ends, for up to ten seconds before it is
    // ended by force.
    ~render_run()
    {
        if (reader.joinable())
        {
            // Asked to end, korva-render removes its unfinished file and
            // closes its end of the pipe as it exits. One that does not
            // answer in time is ended outright.
            cancel();
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (10);
            while (! ended.load() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for (std::chrono::milliseconds (10));
            // The reader sits in read_pipe() until the last writer of the pipe is gone, so join()
            // could wait without end if the child were left alive.
            if (! ended.load())
                child.terminate();
            reader.join();
        }
        cancel(); // the input's end of a render that ended by itself
        if (read_end >= 0)
            close_pipe_end (read_end);
        child.stop();
    }

    /** 0 when it started, else the error number. */
    int start (const std::vector<std::string>& arguments)
    {
        // In each pair, index 0 is the end to read from and index 1 the end to write to: `fds`
        // brings the child's standard error here, `input` is its standard input. Each early return
        // closes what was opened so far and leaves the members at -1 with no thread, so the
        // destructor has nothing left to undo.
        int fds[2], input[2];
        if (const int failed = make_pipe (fds); failed != 0)
            return failed;
        if (const int failed = make_pipe (input); failed != 0)
        {
            close_pipe_end (fds[0]);
            close_pipe_end (fds[1]);
            return failed;
        }
        const int failed = child.start (arguments, { { input[0], 0 }, { fds[1], 2 } });
        // Left open here, this end would count as a writer too: read_pipe() would then never
        // report the end of the stream, and `ended` would stay false after the child had gone.
        close_pipe_end (fds[1]); // the child's copy is its only writer
        close_pipe_end (input[0]); // and its copy of this the only reader
        if (failed != 0)
        {
            close_pipe_end (fds[0]);
            close_pipe_end (input[1]);
            return failed;
        }
        write_end.store (input[1]);
        // Has to be set before the thread starts, since the thread reads this member without the
        // lock.
        read_end = fds[0];
        reader = std::thread ([this] {
            char buffer[4096];
            for (long n; (n = read_pipe (read_end, buffer, sizeof buffer)) > 0;)
            {
                const std::lock_guard<std::mutex> hold (lock);
                report.add (buffer, (size_t) n);
            }
            {
                const std::lock_guard<std::mutex> hold (lock);
                report.finish();
            }
            // Set after finish(), so whoever sees it true finds the report complete, and joining
            // the thread takes no more than a moment.
            ended.store (true);
        });
        return 0;
    }

    /** Asks korva-render to stop by closing its standard input (it runs
        with --stop-when-stdin-closes): the same on every system, where a
        signal is not, and it removes its unfinished file on the way out. */
    void cancel() const
    {
        // The exchange hands the descriptor to one caller and leaves -1 behind. A second call,
        // such as the destructor's after the user's Cancel, therefore does nothing, where closing
        // the same number twice could hit a descriptor opened since.
        if (const int fd = write_end.exchange (-1); fd >= 0)
            close_pipe_end (fd);
    }

    /** Whether korva-render has closed its standard error: it has ended or is about to. */
    bool output_ended() const { return ended.load(); }

    /** After output_ended: collects the child, its exit code. */
    int collect()
    {
        // Joined first, so that no thread can still be reading from `read_end` when it is closed.
        // The -1 then tells the destructor that this end is done with; the child's standard input
        // stays open until the destructor calls cancel().
        reader.join();
        close_pipe_end (read_end);
        read_end = -1;
        return child.wait();
    }

    render_report progress()
    {
        // Hands out a copy, so the dialog can work through the figures without holding up the
        // reader thread.
        const std::lock_guard<std::mutex> hold (lock);
        return report;
    }

private:
    child_process child;
    int read_end = -1;
    mutable std::atomic<int> write_end { -1 };
    std::thread reader;
    std::atomic<bool> ended { false };
    // Guards `report`, which the reader thread fills while the message thread copies it.
    std::mutex lock;
    render_report report;
};

juce::String text_of (const std::string& text)
{
    // juce::String's constructor from a plain char pointer is meant for ASCII only, so names and
    // messages with other characters have to come in as UTF-8.
    return juce::String::fromUTF8 (text.c_str());
}
} // namespace

/** The dialog's content: the choices, the progress and the buttons. */
class standalone_render::panel : public juce::Component, private juce::Timer
{
public:
    panel (processor_source processor_, std::function<void (const juce::String&)> set_title_)
        : processor (std::move (processor_)), set_title (std::move (set_title_))
    {
        const auto defaults = default_render_request();
        add_label (input_label, "Audio file");
        add_label (output_label, "Video file");
        add_label (size_label, "Size");
        add_label (times_label, "x");
        times_label.setJustificationType (juce::Justification::centred);
        add_label (pixels_label, "pixels");
        add_label (fps_label, "Frame rate");
        add_label (quality_label, "Quality");
        add_label (preset_label, "Preset");
        add_label (quality_hint, "lower is better");
        quality_hint.setColour (juce::Label::textColourId, findColour (juce::Label::textColourId).withAlpha (0.6f));

        for (auto* box : { &input_box, &output_box, &width_box, &height_box })
        {
            box->setSelectAllWhenFocused (true);
            addAndMakeVisible (*box);
        }
        for (auto* box : { &width_box, &height_box })
        {
            // Digits only and four at most, so getIntValue() later gives 0 for an empty field and
            // 9999 at the top.
            box->setInputRestrictions (4, "0123456789");
            box->setJustification (juce::Justification::centred);
        }
        width_box.setText (juce::String (defaults.width));
        height_box.setText (juce::String (defaults.height));
        // Marks typing by the user. set_input() fills the box with notification off and sets the
        // flag itself, so that offer_input() can take it back afterwards.
        input_box.onTextChange = [this] { input_chosen = true; };

        // A rate that is not in the list can be typed in. The field is passed on as text, so 29.97
        // is not turned into a binary fraction here.
        fps_box.setEditableText (true);
        fps_box.addItemList ({ "24", "25", "29.97", "30", "50", "59.94", "60" }, 1);
        fps_box.setText (text_of (defaults.fps), juce::dontSendNotification);
        addAndMakeVisible (fps_box);

        quality.setSliderStyle (juce::Slider::LinearHorizontal);
        quality.setTextBoxStyle (juce::Slider::TextBoxRight, false, 40, 24);
        // The top of the range is the max_crf given for H.264. Steps of 1 keep the value whole, so
        // the cast to int in request_from_fields() loses nothing.
        quality.setRange (0.0, korva_render::facts_of (korva_render::video_codec::h264).max_crf, 1.0);
        quality.setValue (defaults.crf, juce::dontSendNotification);
        quality.setDoubleClickReturnValue (true, defaults.crf);
        addAndMakeVisible (quality);

        // Item ids start at 1 because a ComboBox keeps 0 for "nothing selected".
        int id = 1;
        for (const auto* name : korva_render::speed_presets)
            preset_box.addItem (name, id++);
        preset_box.setText (text_of (defaults.preset), juce::dontSendNotification);
        addAndMakeVisible (preset_box);

        choose_input.onClick = [this] { pick_input(); };
        choose_output.onClick = [this] { pick_output(); };
        render_button.onClick = [this] { start_asked(); };
        // One button with two jobs, chosen by whether a render runs at the moment of the click.
        // Its text follows in start() and finished(), so the two have to be kept in step.
        cancel_button.onClick = [this] {
            if (run != nullptr)
                cancel();
            else if (auto* w = findParentComponentOfClass<juce::DialogWindow>())
                w->closeButtonPressed();
        };
        for (auto* button : { &choose_input, &choose_output, &render_button, &cancel_button })
            addAndMakeVisible (*button);

        progress_bar.setPercentageDisplay (false); // an empty bar until a render starts
        addAndMakeVisible (progress_bar);
        status.setMinimumHorizontalScale (1.0f);
        status.setJustificationType (juce::Justification::topLeft);
        addAndMakeVisible (status);

        setSize (width, height);
        show_idle();
    }

    // Stops the timer while the members it uses still exist. If a render runs, destroying `run`
    // afterwards cancels it and can wait for it to end.
    ~panel() override { stopTimer(); }

    static constexpr int width = 540, height = 284;

    void offer_input (const juce::File& playing)
    {
        // The offered file fills the form only when no render runs and the user has not put in a
        // file of their own; a box they have emptied counts as free again.
        if (run != nullptr || (input_chosen && input_box.getText().isNotEmpty()) || playing == juce::File())
            return;
        set_input (playing);
        // set_input() has just marked the file as chosen. Taking that back lets the next file
        // offered replace this one.
        input_chosen = false;
    }

    bool running() const { return run != nullptr; }
    void cancel()
    {
        if (run == nullptr)
            return;
        // This is only a request: `run` stays set, and the choices stay disabled, until
        // timerCallback() sees the output end and collects the child. The flag lets finished()
        // tell a cancelled render from a failed one.
        cancelled = true;
        run->cancel();
        show_status ("Cancelling...", false);
    }

    void resized() override
    {
        // Rows of label, field and button, as JUCE's own dialogs lay them out.
        constexpr int margin = 16, label_width = 90, right_label_width = 76, row = 26, step = 36, button_width = 96,
                      gap = 8;
        auto area = getLocalBounds().reduced (margin);
        // Each call returns the next row, 26 pixels high, and drops the 10 below it, so rows start
        // 36 apart. The calls consume `area`, so their order is the order on screen.
        const auto line = [&] { auto r = area.removeFromTop (row); area.removeFromTop (step - row); return r; };

        auto a = line();
        input_label.setBounds (a.removeFromLeft (label_width));
        choose_input.setBounds (a.removeFromRight (button_width));
        a.removeFromRight (gap);
        input_box.setBounds (a);

        a = line();
        output_label.setBounds (a.removeFromLeft (label_width));
        choose_output.setBounds (a.removeFromRight (button_width));
        a.removeFromRight (gap);
        output_box.setBounds (a);

        a = line();
        size_label.setBounds (a.removeFromLeft (label_width));
        width_box.setBounds (a.removeFromLeft (64));
        times_label.setBounds (a.removeFromLeft (20));
        height_box.setBounds (a.removeFromLeft (64));
        pixels_label.setBounds (a.removeFromLeft (60));
        fps_box.setBounds (a.removeFromRight (button_width));
        a.removeFromRight (gap);
        fps_label.setBounds (a.removeFromRight (right_label_width));

        a = line();
        quality_label.setBounds (a.removeFromLeft (label_width));
        preset_box.setBounds (a.removeFromRight (button_width));
        a.removeFromRight (gap);
        preset_label.setBounds (a.removeFromRight (right_label_width));
        quality.setBounds (a.removeFromLeft (136));
        quality_hint.setBounds (a.withTrimmedLeft (4));

        area.removeFromTop (6);
        progress_bar.setBounds (area.removeFromTop (22));
        area.removeFromTop (4);
        // Room for a long reason (a long path in it) to wrap onto a second row.
        status.setBounds (area.removeFromTop (40));

        // Measured up from the bottom, apart from the rows above. Of the 252 pixels inside the
        // margins the rows take 144 and the gaps, bar and status 72, so the status ends at 216 and
        // the buttons start at 224. Anything added above has those 8 pixels before it overlaps,
        // unless `height` grows too.
        auto buttons = getLocalBounds().reduced (margin).removeFromBottom (28);
        cancel_button.setBounds (buttons.removeFromRight (button_width));
        buttons.removeFromRight (gap);
        render_button.setBounds (buttons.removeFromRight (button_width));
    }

private:
    void add_label (juce::Label& label, const juce::String& text)
    {
        label.setText (text, juce::dontSendNotification);
        label.setJustificationType (juce::Justification::centredLeft);
        addAndMakeVisible (label);
    }

    void set_input (const juce::File& file)
    {
        input_box.setText (file.getFullPathName(), false);
        // A new input renames the output as well, even one the user had picked, so the consent
        // given for the earlier output is dropped with it.
        output_box.setText (text_of (video_name_for (file.getFullPathName().toStdString())), false);
        replace_agreed = juce::File();
        input_chosen = true;
    }

    juce::File input_file() const
    {
        // getChildFile() returns an absolute path as it is and resolves a relative one against the
        // working directory. Empty text would give the working directory itself, which is why
        // pick_input() and request_from_fields() test for that first.
        return juce::File::getCurrentWorkingDirectory().getChildFile (input_box.getText().trim());
    }
    juce::File output_file() const
    {
        return juce::File::getCurrentWorkingDirectory().getChildFile (output_box.getText().trim());
    }

    void pick_input()
    {
        const auto current = input_box.getText().trim();
        // Held in a member because launchAsync() returns at once, and the chooser has to live
        // until the user has answered.
        chooser = std::make_unique<juce::FileChooser> ("Audio file to render", current.isEmpty() ? juce::File() : input_file(),
                                                      audio_patterns);
        chooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                              [this] (const juce::FileChooser& c) {
                                  if (c.getResult() != juce::File())
                                      set_input (c.getResult());
                              });
    }

    void pick_output()
    {
        juce::StringArray patterns;
        for (const auto& extension : render_video_extensions())
            patterns.add ("*" + text_of (extension));
        chooser = std::make_unique<juce::FileChooser> ("Video file to write", output_file(), patterns.joinIntoString (";"));
        chooser->launchAsync (juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                                  | juce::FileBrowserComponent::warnAboutOverwriting,
                              [this] (const juce::FileChooser& c) {
                                  const auto file = c.getResult();
                                  // An empty file means the chooser was cancelled: the name and
                                  // any earlier consent stay as they were.
                                  if (file == juce::File())
                                      return;
                                  output_box.setText (file.getFullPathName(), false);
                                  // The chooser asked already whether to replace it.
                                  replace_agreed = file.existsAsFile() ? file : juce::File();
                              });
    }

    render_request request_from_fields() const
    {
        auto request = default_render_request();
        // An empty field stays an empty string, so that check_render_request() gets to see a
        // missing name and not the path of the working directory.
        request.input = input_box.getText().trim().isEmpty() ? std::string() : input_file().getFullPathName().toStdString();
        request.output = output_box.getText().trim().isEmpty() ? std::string() : output_file().getFullPathName().toStdString();
        request.width = width_box.getText().getIntValue();
        request.height = height_box.getText().getIntValue();
        request.fps = fps_box.getText().trim().toStdString();
        request.crf = (int) quality.getValue();
        request.preset = preset_box.getText().toStdString();
        // The values the processor holds now, exactly: the program text the
        // renderer reads takes each parameter's value in its own range.
        if (auto* korva = dynamic_cast<KorvaAudioProcessor*> (processor()))
        {
            request.format_version = korva->format_version;
            // getValue() is normalised to 0..1, and convertFrom0to1() maps it to the parameter's
            // own range: in a linear range of 0 to 10, 0.25 becomes 2.5. The values carry no ids,
            // so their order, that of `parameters`, is what tells them apart. With a processor of
            // another type the request keeps its default values.
            for (const auto& info : parameters)
                if (auto* parameter = korva->tree_state.getParameter (info.id))
                    request.values.push_back (parameter->convertFrom0to1 (parameter->getValue()));
        }
        return request;
    }

    void start_asked()
    {
        // Reads the fields afresh at each call. The Replace answer below calls this method again,
        // so the form as it stands by then is checked once more before anything starts.
        auto request = request_from_fields();
        if (const auto problem = check_render_request (request); ! problem.empty())
        {
            show_status (text_of (problem), true);
            return;
        }
        const auto output = output_file();
        // Consent holds for one exact file. If the name in the box is edited after agreeing, the
        // comparison fails and the question comes up again for the new one.
        if (output.existsAsFile() && output != replace_agreed)
        {
            // The answer arrives after this method has returned, and the panel may be gone by
            // then; the SafePointer turns null in that case and the answer is ignored.
            juce::Component::SafePointer<panel> self (this);
            juce::AlertWindow::showAsync (juce::MessageBoxOptions()
                                              .withIconType (juce::MessageBoxIconType::QuestionIcon)
                                              .withTitle ("Replace the video?")
                                              .withMessage (output.getFileName() + " exists already. Replace it?")
                                              .withButton ("Replace")
                                              .withButton ("Cancel")
                                              .withAssociatedComponent (this),
                                          [self, output] (int result) {
                                              if (self != nullptr && result == 1)
                                              {
                                                  self->replace_agreed = output;
                                                  self->start_asked();
                                              }
                                          });
            return;
        }
        request.overwrite = output.existsAsFile();
        start (request);
    }

    void start (const render_request& request)
    {
        const auto renderer = renderer_program();
        if (! renderer.existsAsFile())
        {
            show_status ("korva-render is not installed beside this program (" + renderer.getFullPathName() + ").", true);
            return;
        }
        // Kept in a local until it has started, so that a failed start leaves `run` null and the
        // dialog as it was, with its choices enabled and only the status changed.
        auto child = std::make_unique<render_run>();
        if (const int failed = child->start (render_arguments (renderer.getFullPathName().toStdString(), request));
            failed != 0)
        {
            show_status ("Cannot start korva-render: " + juce::String (std::strerror (failed)), true);
            return;
        }
        run = std::move (child);
        output_name = output_file().getFileName();
        cancelled = false;
        started = std::chrono::steady_clock::now();
        // Back to zero before the bar shows a percentage, or it would begin with the result of the
        // last render.
        progress = 0.0;
        progress_bar.setPercentageDisplay (true);
        enable_choices (false);
        cancel_button.setButtonText ("Cancel");
        show_status ("Starting...", false);
        set_title ("Rendering video");
        // Ten times a second timerCallback() picks up what the reader thread has gathered. It is
        // also the place where the end of the child is noticed, so without the timer the dialog
        // would stay in its rendering state.
        startTimer (100);
    }

    void timerCallback() override
    {
        if (run == nullptr)
            return;
        if (run->output_ended())
        {
            // All it said is gathered now, its last line too.
            stopTimer();
            // Copied out before `run` is destroyed, since the report lives in it. `run` is null
            // before finished() enables the choices, so a new render can start from there.
            const auto last_message = run->progress().last_message();
            const int code = run->collect();
            run = nullptr;
            finished (code, last_message);
            return;
        }
        const auto report = run->progress();
        const double seconds = std::chrono::duration<double> (std::chrono::steady_clock::now() - started).count();
        // No frame is reported yet, so the "Starting..." or "Cancelling..." text stays.
        if (report.done() == 0)
            return;
        const bool known = report.total() > 0;
        // A report can have frames done but no total; the -1 then makes the bar spin, and the
        // title goes without a figure.
        progress = known ? juce::jlimit (0.0, 1.0, (double) report.done() / report.total()) : -1.0;
        // Whole percent, rounded down: 50 of 120 frames shows 41.
        const int percent = known ? report.done() * 100 / report.total() : -1;
        // After a cancel the bar still follows the frames, but the text has to stay at
        // "Cancelling..." until the child ends.
        if (! cancelled)
        {
            show_status (known && report.done() >= report.total()
                             ? juce::String ("Finishing the video...")
                             : text_of (progress_text (report.done(), report.total(), seconds)),
                         false);
            set_title (percent >= 0 ? "Rendering video: " + juce::String (percent) + " %" : juce::String ("Rendering video"));
        }
    }

    void finished (int code, const std::string& message)
    {
        const bool ok = code == 0;
        // A cancel can come too late: if the child still exits with 0, the video is complete and
        // the result counts as finished. Only a cancelled run with another code is shown as
        // cancelled, and without the failure colour.
        const bool stopped = cancelled && ! ok;
        progress = ok ? 1.0 : 0.0;
        progress_bar.setPercentageDisplay (ok);
        show_status (text_of (outcome_text (code, message, output_name.toStdString(), cancelled)), ! ok && ! stopped);
        set_title (ok ? "Render finished" : stopped ? "Render cancelled" : "Render failed");
        enable_choices (true);
        cancel_button.setButtonText ("Close");
        // The consent covered one render. The next one to the same name asks again, as the file
        // there may now be the video just made.
        replace_agreed = juce::File();
    }

    void show_idle()
    {
        enable_choices (true);
        cancel_button.setButtonText ("Close");
        show_status ("The picture takes the scope's current settings.", false);
    }

    void enable_choices (bool enabled)
    {
        // The cancel button is left out of this list, since it has to work while a render runs.
        for (auto* c : std::initializer_list<juce::Component*> { &input_box, &output_box, &width_box, &height_box, &fps_box,
                                                                 &quality, &preset_box, &choose_input, &choose_output,
                                                                 &render_button })
            c->setEnabled (enabled);
    }

    void show_status (const juce::String& text, bool failure)
    {
        status.setText (text, juce::dontSendNotification);
        // The full text goes into the tooltip as well, for a message too long for the two rows.
        status.setTooltip (text);
        // Set on each call, for plain messages too; otherwise the colour of a failure would stay
        // on the texts that follow it.
        status.setColour (juce::Label::textColourId,
                          failure ? juce::Colour (0xffff8a80) : getLookAndFeel().findColour (juce::Label::textColourId));
    }

    // Called anew for each request and not stored as a pointer, because the holder can replace its
    // processor while this dialog lives on.
    processor_source processor;
    std::function<void (const juce::String&)> set_title;

    juce::Label input_label, output_label, size_label, times_label, pixels_label, fps_label, quality_label,
        preset_label, quality_hint, status;
    juce::TextEditor input_box, output_box, width_box, height_box;
    juce::ComboBox fps_box, preset_box;
    juce::Slider quality;
    juce::TextButton choose_input { "Choose..." }, choose_output { "Choose..." }, render_button { "Render" },
        cancel_button { "Close" };
    double progress = 0.0; // the bar's value; -1 spins it when the total is not known
    // The bar keeps a reference to `progress` and polls it, so the code only assigns the number.
    // The value has to be declared before the bar, so that it exists first and goes last.
    juce::ProgressBar progress_bar { progress };

    std::unique_ptr<juce::FileChooser> chooser;
    std::unique_ptr<render_run> run;
    bool cancelled = false;
    bool input_chosen = false; // the input was typed or chosen, not offered
    juce::File replace_agreed; // an existing output the user agreed to replace
    juce::String output_name;
    std::chrono::steady_clock::time_point started;
};

/** The dialog's window; closing it cancels a render that runs. */
class standalone_render::window : public juce::DialogWindow
{
public:
    explicit window (processor_source processor)
        : juce::DialogWindow (dialog_title,
                              juce::LookAndFeel::getDefaultLookAndFeel().findColour (juce::ResizableWindow::backgroundColourId),
                              true, true)
    {
        setUsingNativeTitleBar (true);
        setResizable (false, false);
        // The title is the window's name, which the panel can reach only through this function.
        // The captured `this` holds because the window owns the panel.
        content = new panel (std::move (processor), [this] (const juce::String& title) { setName (title); });
        setContentOwned (content, true);
    }

    void closeButtonPressed() override
    {
        // Closing only hides the window: the fields keep their contents, and the panel's timer
        // goes on until the cancelled child is collected. The name is reset last, to drop any
        // progress from the title.
        content->cancel();
        setVisible (false);
        setName (dialog_title);
    }

    panel* content = nullptr; // owned by the window
};

standalone_render::standalone_render (processor_source processor_, juce::Component& centre_on_)
    : processor (std::move (processor_)), centre_on (centre_on_)
{
}

// Defined here because `window` is a complete type only in this file, and deleting the dialog
// needs that. If a render still runs, this waits for it as ~render_run() does.
standalone_render::~standalone_render() = default;

juce::File standalone_render::renderer_program()
{
    // Installed side by side; the build puts a link to its korva-render
    // beside the program it builds. Where programs carry an extension, the
    // name has it.
    const auto own = juce::File::getSpecialLocation (juce::File::currentExecutableFile);
    const auto extension = own.getFileExtension();
    return own.getSiblingFile ("korva-render" + extension);
}

void standalone_render::show (const juce::File& playing)
{
    // Made at the first call and kept afterwards, so later calls find the earlier choices and only
    // offer the file now playing.
    if (dialog == nullptr)
    {
        dialog = std::make_unique<window> (processor);
        dialog->centreAroundComponent (&centre_on, dialog->getWidth(), dialog->getHeight());
    }
    dialog->content->offer_input (playing);
    if (! dialog->isVisible())
    {
        // A render cancelled by closing the window may have put its outcome in the title while
        // hidden, so a reopened dialog starts with the plain title. If the child is still ending,
        // the title is left to the panel.
        if (! dialog->content->running())
            dialog->setName (dialog_title);
        dialog->setVisible (true);
    }
    dialog->toFront (true);
}
} // namespace korva
