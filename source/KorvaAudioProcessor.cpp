/*
 * Captures incoming audio blocks for the editor to draw and keeps the parameter values that steer
 * the capture. Memory is reserved in prepareToPlay() and laid out once a block has shown its
 * channel count, so either that call or processBlock() may run resize_capture(). A parameter
 * change goes to the running value or its ramp, and to the current program, from which a new
 * editor starts. Running values and programs are shared between threads through relaxed loads and
 * stores of single values.
 */
#include "KorvaAudioProcessor.h"
#include "KorvaAudioProcessorEditor.h"
#include "parameter_text.h"
#include "relaxed.h"

#include <cmath>
#include <charconv>
#include <optional>

using namespace korva;

namespace
{
/** The stored text as a finite float, or nothing when it is not one. */
std::optional<float> stored_number (const juce::String& text)
{
    const auto utf8 = text.trim().toStdString();
    if (utf8.empty())
        return std::nullopt;
    float value = 0.0f;
    const auto* end = utf8.data() + utf8.size();
    const auto [stop, error] = std::from_chars (utf8.data(), end, value);
    // The whole text has to be one number: with "0.5 dB" the parse stops at the space, short of
    // the end, and the text is refused. from_chars also accepts "inf" and "nan", hence the finite
    // test.
    if (error != std::errc() || stop != end || ! std::isfinite (value))
        return std::nullopt;
    return value;
}
} // namespace

KorvaAudioProcessor::KorvaAudioProcessor()
    : dorvane_dsp (BusesProperties()
                       .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                       .withOutput ("Output", juce::AudioChannelSet::stereo(), true),
                   &tree_state),
      tree_state (*this, &undo_manager, "Parameters", create_parameter_layout()),
      live (default_preset()),
      silence_output (juce::JUCEApplicationBase::isStandaloneApp())
{
    table.double_rate = true;
    // Filled before the loop below, which takes values for the specs out of programs[0].
    programs.fill (default_preset());

    init_user_settings();

    for (int i = 0; i < param_count; ++i)
    {
        const auto& info = parameters[i];
        table.specs[(size_t) i] = param_spec (info.spec_name, info.id, 0.0f, programs[0].values[(size_t) i],
                                              0.0f, 1.0f, info.kind);
    }

    programs[0] = default_preset();
    programs[0].name = "Default";

    auto* user = user_props.getUserSettings();
    for (int i = 0; i < param_count; ++i)
    {
        auto& spec = table.specs[(size_t) i];
        float v;

        // A hand-edited default that is not a finite number is ignored, and one
        // outside the parameter's range is brought into it.
        const auto stored = user->containsKey (spec.id) ? stored_number (user->getValue (spec.id)) : std::nullopt;
        if (stored.has_value())
        {
            v = juce::jlimit (spec.minimum, spec.maximum, *stored);
            spec.default_value = v;
        }
        else
        {
            v = spec.denormalise (tree_state.getParameter (spec.id)->getValue());
        }

        live.values[(size_t) i] = v;
        programs[0].values[(size_t) i] = v;

        if (spec.ramp_seconds > 0.0f)
            spec.ramp.setCurrentAndTargetValue (v);

        add_param_listener (spec.id);
    }

    for (int k = 1; k < program_count; ++k)
    {
        // Copied only after the loop above, so that programs 1 to 19 also start with the user's
        // stored defaults.
        programs[(size_t) k] = programs[0];
        programs[(size_t) k].name = "Program " + juce::String (k);
    }
}

KorvaAudioProcessor::~KorvaAudioProcessor()
{
    // Done while the table and the programs still exist, since parameterChanged() uses both.
    remove_param_listeners();
}

const juce::String KorvaAudioProcessor::getName() const
{
    return "Korva";
}

void KorvaAudioProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    block_size = samplesPerBlock;
    sample_rate.store ((int) sampleRate);

    // Room is made here for the widest block expected, so that a later change of channel count can
    // be laid out within it. At 48000 Hz this asks for 48000 / 30 * 2 + 800 = 4000 slots for each
    // of at least 8 channels.
    if (block_size > 0)
        store.reserve (capture_length_for (sample_rate.load()),
                       std::max ({ max_block_channels, getTotalNumInputChannels(), getTotalNumOutputChannels() }));

    resize_capture();
}

void KorvaAudioProcessor::releaseResources()
{
}

void KorvaAudioProcessor::resize_capture()
{
    // The block size comes from prepareToPlay() and the channel count from the first block;
    // whichever arrives second does the layout.
    if (channel_count <= 0 || block_size <= 0)
        return;

    store.lay_out (channel_count);

    // With double_rate set, 44100 Hz gives the ramps a rate of 88200.
    const double rate = sample_rate.load() * (table.double_rate ? 2.0 : 1.0);
    for (auto& spec : table.specs)
        if (spec.ramp_seconds > 0.0f)
            spec.ramp.reset (rate, spec.ramp_seconds);
}

void KorvaAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals no_denormals;

    const int channels = buffer.getNumChannels();
    const int samples = buffer.getNumSamples();
    if (channels <= 0 || samples <= 0)
        return;

    if (channel_count != channels)
    {
        channel_count = channels;
        resize_capture();
    }

    if (dorvane::load_relaxed (live.values[p_hold]) > 0.5f)
        return;

    // Capture pauses when too many blocks have gone unread, with the sample rate serving as the
    // limit: at 44100 Hz it stops after 44101 blocks, about 512 seconds of 512-sample blocks, and
    // resumes once the count is brought down.
    if (blocks_unread.load() > sample_rate.load (std::memory_order_relaxed))
        return;
    blocks_unread.fetch_add (1);

    // A block that arrives before the store is laid out for these channels
    // (no prepareToPlay yet, or more channels than max_block_channels and
    // the layout's) is not written.
    if (store.ready_for (channel_count))
    {
        // Exactly 0.5 counts as XY here and in rms_condition(), so the slot width and the RMS test
        // agree on the mode.
        const bool xy = dorvane::load_relaxed (live.values[p_xy]) >= 0.5f;
        const double width = xy ? timexy_slot_width (dorvane::load_relaxed (live.values[p_timexy]))
                                : time_slot_width (dorvane::load_relaxed (live.values[p_time]));
        const float limit = std::floor (samples_per_slot (width, sample_rate.load (std::memory_order_relaxed)));

        store.write (buffer.getArrayOfReadPointers(), samples, limit, [this] { return rms_condition(); });
    }

    if (silence_output)
    {
        buffer.clear();
    }
    else
    {
        // Outputs without a matching input are cleared, as they may hold leftover data. With one
        // input, two outputs and a two-channel buffer, that is channel 1; the minimum keeps the
        // loop inside the buffer.
        const int outputs = std::min (getTotalNumOutputChannels(), channels);
        for (int c = getTotalNumInputChannels(); c < outputs; ++c)
            buffer.clear (c, 0, samples);
    }
}

bool KorvaAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    return ! layouts.inputBuses.isEmpty() && layouts.getMainInputChannels() > 0;
}

juce::AudioProcessorEditor* KorvaAudioProcessor::createEditor()
{
    return new KorvaAudioProcessorEditor (*this, param_count, program_snapshot (current_program.load()), table);
}

float KorvaAudioProcessor::program_value (int k, int i) const
{
    return dorvane::load_relaxed (programs[(size_t) k].values[(size_t) i]);
}

void KorvaAudioProcessor::set_program_value (int k, int i, float value)
{
    dorvane::store_relaxed (programs[(size_t) k].values[(size_t) i], value);
}

preset_record KorvaAudioProcessor::program_snapshot (int k) const
{
    preset_record copy;
    copy.name = programs[(size_t) k].name;
    // Values are loaded one by one, so a change that lands during the loop can leave old and new
    // values side by side in the copy.
    for (int i = 0; i < dorvane::max_params; ++i)
        copy.values[(size_t) i] = program_value (k, i);
    return copy;
}

void KorvaAudioProcessor::parameterChanged (const juce::String& id, float value)
{
    // A host may send anything; the parameter's range clamp lets NaN through.
    // Neither NaN nor infinity may reach the running values or the programs.
    if (! std::isfinite (value))
        return;

    for (int i = 0; i < param_count; ++i)
    {
        auto& spec = table.specs[(size_t) i];
        if (spec.id != id)
            continue;

        value = juce::jlimit (spec.minimum, spec.maximum, value);
        // A ramped parameter only gets a new target here and its running value is not stored; the
        // program below takes the final value at once in both cases.
        if (spec.ramp_seconds > 0.0f)
            spec.ramp.setTargetValue (value);
        else
            dorvane::store_relaxed (live.values[(size_t) i], value);

        set_program_value (current_program.load(), i, value);
        return;
    }
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new KorvaAudioProcessor();
}
