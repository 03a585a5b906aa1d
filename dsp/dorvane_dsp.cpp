/*
 * Connects a processor to its parameter tree, settings file and on-screen messages.
 * init_user_settings has to run before set_ui_scale, since it supplies the storage options that
 * user_props opens its file with; it also reports a damaged file through log_message. Log lines
 * and notices are stored apart, but log_text and notices share log_lock, so a window can fetch
 * either one while another thread adds to them.
 */
#include "dorvane_dsp.h"

dorvane_dsp::dorvane_dsp (const BusesProperties& layout, juce::AudioProcessorValueTreeState* tree_)
    : juce::AudioProcessor (layout), tree (tree_)
{
}

juce::File dorvane_dsp::user_settings_folder (const juce::String& product_name)
{
    auto data = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
    return data == juce::File() ? juce::File() : data.getChildFile (product_name);
}

void dorvane_dsp::init_user_settings()
{
    juce::PropertiesFile::Options options;
    options.applicationName = getName();
    options.filenameSuffix = ".settings";
    auto folder = user_settings_folder (getName());
    options.folderName = folder == juce::File() ? juce::String() : folder.getFullPathName();
    options.osxLibrarySubFolder = "Application Support";
    options.commonToAllUsers = false;
    options.ignoreCaseOfKeyNames = false;
    options.doNotSave = false;
    // Each changed value restarts this 3-second wait, so a run of quick changes ends in one write.
    options.millisecondsBeforeSaving = 3000;
    options.storageFormat = juce::PropertiesFile::storeAsXML;

    user_props.setStorageParameters (options);
    // The file is opened and read here, on first use after the options are set, so damage() is
    // already known below.
    auto* settings = user_props.getUserSettings();

    // A damaged file gave what was whole in it. Say so once, and write the
    // file anew from that (its copy as found is kept first), so that the
    // next start reads a whole file again.
    if (const auto& damage = settings->damage())
    {
        const auto file = settings->getFile().getFullPathName();
        const auto kept = juce::String (damage->kept) + (damage->kept == 1 ? " setting" : " settings");
        if (damage->copied)
        {
            log_message ("Damaged settings file " + file + ": kept " + kept + ", the damaged file is copied to "
                         + damage->copy.getFullPathName());
            // Forgets the baseline so that every key kept counts as changed; an ordinary save
            // would find nothing to write.
            settings->save_all();
        }
        else
        {
            log_message ("Damaged settings file " + file + ": kept " + kept + ", left as it is (no copy could be made at "
                         + damage->copy.getFullPathName() + ")");
        }
    }

    // Without a stored key the scale keeps its initial -1.0.
    if (settings->containsKey ("UIScale"))
        ui_scale_factor = settings->getDoubleValue ("UIScale");
}

void dorvane_dsp::set_ui_scale (double scale)
{
    ui_scale_factor = scale;
    user_props.getUserSettings()->setValue ("UIScale", scale);
}

void dorvane_dsp::log_message (const juce::String& message)
{
    log_lines[(size_t) log_cursor] = juce::Time::getCurrentTime().toString (false, true, true, true) + " " + message;
    log_cursor = (log_cursor + 1) % log_size;

    // The cursor now points at the oldest slot, so reading from it puts the newest line last.
    // After the first message it is 1: slots 1 to 19 are empty and slot 0 comes at the bottom.
    juce::String joined;
    for (int i = 0; i < log_size; ++i)
    {
        if (i > 0)
            joined << "\n";
        joined << log_lines[(size_t) ((log_cursor + i) % log_size)];
    }

    std::lock_guard<std::mutex> lock (log_lock);
    log_text = joined;
}

juce::String dorvane_dsp::get_log_text() const
{
    std::lock_guard<std::mutex> lock (log_lock);
    return log_text;
}

void dorvane_dsp::show_notice (const juce::String& key, const juce::String& text, bool lasting)
{
    std::lock_guard<std::mutex> lock (log_lock);
    notices.show (key, text, lasting);
}

void dorvane_dsp::withdraw_notice (const juce::String& key)
{
    std::lock_guard<std::mutex> lock (log_lock);
    notices.withdraw (key);
}

std::vector<dorvane::notice_board::shown> dorvane_dsp::notices_to_draw()
{
    // Read before locking, so the replaceable clock function never runs while log_lock is held.
    const double now = notice_clock();
    std::lock_guard<std::mutex> lock (log_lock);
    return notices.at (now);
}

juce::StringArray dorvane_dsp::notice_texts() const
{
    std::lock_guard<std::mutex> lock (log_lock);
    return notices.texts();
}

void dorvane_dsp::add_param_listener (const juce::String& id)
{
    tree->addParameterListener (id, this);
    listened_ids.push_back (id);
}

// The destructor does not call this, so it has to be called while the tree still exists.
void dorvane_dsp::remove_param_listeners()
{
    for (auto& id : listened_ids)
        tree->removeParameterListener (id, this);
}

juce::String dorvane_dsp::get_preset_text (int, char)
{
    return "[NOT IMPLEMENTED]";
}

void dorvane_dsp::set_preset_text (juce::String, int, char, bool)
{
}

// Checks characters and both ends without parsing numbers. With ',' as separator, "0.5,-1,"
// passes, "0.5,-1" fails for its missing final separator and ",0.5," for its leading one.
bool dorvane_dsp::is_preset_text (juce::String text, char separator)
{
    auto t = text.trim();
    if (t.isEmpty())
        return false;

    const juce::String allowed = juce::String::charToString ((juce::juce_wchar) (unsigned char) separator) + "-.0123456789";
    if (! t.containsOnly (allowed))
        return false;

    if (t.getLastCharacter() != (juce::juce_wchar) (unsigned char) separator)
        return false;

    return t[0] != (juce::juce_wchar) (unsigned char) separator;
}
