#include "merging_properties_file.h"

#include "file_lock.h"

#include <string_view>

namespace dorvane
{
namespace
{
// JUCE's XML properties format: <PROPERTIES> holding one <VALUE name=...>
// per key, the value in its "val" attribute or, when the value is XML
// itself, as the element's child.
constexpr const char* file_tag = "PROPERTIES";
constexpr const char* value_tag = "VALUE";

void take_entry (const juce::XmlElement& e, juce::StringPairArray& into)
{
    const auto name = e.getStringAttribute ("name");
    if (name.isEmpty())
        return;
    auto* child = e.getFirstChildElement();
    into.set (name, child != nullptr ? child->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader())
                                     : e.getStringAttribute ("val"));
}

std::unique_ptr<juce::XmlElement> parse_utf8 (std::string_view text, const char* required_tag)
{
    if (! juce::CharPointer_UTF8::isValidString (text.data(), (int) text.size()))
        return {};
    auto element = juce::parseXML (juce::String::fromUTF8 (text.data(), (int) text.size()));
    return element != nullptr && element->hasTagName (required_tag) ? std::move (element) : nullptr;
}

bool is_space (char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

/** The whole <VALUE> elements of a text that is not well-formed as a
    whole (cut short, or with garbage in it), in the order they appear.
    An element counts when it parses by itself; one that the damage reaches
    is skipped, and the search goes on after it. */
void read_whole_entries (std::string_view text, juce::StringPairArray& into)
{
    constexpr std::string_view open = "<VALUE", close = "</VALUE>";
    constexpr auto none = std::string_view::npos;

    for (size_t pos = 0;;)
    {
        const auto start = text.find (open, pos);
        if (start == none)
            return;
        const auto attributes = start + open.size();
        if (attributes >= text.size())
            return;
        if (! (is_space (text[attributes]) || text[attributes] == '/' || text[attributes] == '>'))
        {
            pos = attributes; // a longer tag name
            continue;
        }

        // The '>' that ends the start tag, outside quoted attribute values.
        // A '<' before it means the tag is broken: look again from there.
        size_t tag_end = none, broken_at = none;
        char quote = 0;
        for (size_t i = attributes; i < text.size() && tag_end == none && broken_at == none; ++i)
        {
            const char c = text[i];
            if (quote != 0)
                quote = c == quote ? 0 : quote;
            else if (c == '"' || c == '\'')
                quote = c;
            else if (c == '>')
                tag_end = i;
            else if (c == '<')
                broken_at = i;
        }
        if (broken_at != none)
        {
            pos = broken_at;
            continue;
        }
        if (tag_end == none)
            return; // cut inside the tag

        size_t end;
        if (text[tag_end - 1] == '/')
        {
            end = tag_end + 1;
        }
        else
        {
            const auto closing = text.find (close, tag_end);
            if (closing == none)
                return; // cut inside the value
            end = closing + close.size();
        }
        // Past the element even when it does not parse, so that nothing
        // inside a broken value is taken for an entry of its own.
        pos = end;

        if (auto e = parse_utf8 (text.substr (start, end - start), value_tag))
            take_entry (*e, into);
    }
}

/** Reads the file's entries into `into`; true when the file is whole. */
bool read_settings (const juce::MemoryBlock& bytes, juce::StringPairArray& into)
{
    const std::string_view text (static_cast<const char*> (bytes.getData()), bytes.getSize());
    if (auto doc = parse_utf8 (text, file_tag))
    {
        for (auto* e : doc->getChildWithTagNameIterator (value_tag))
            take_entry (*e, into);
        return true;
    }
    read_whole_entries (text, into);
    return false;
}

/** Writes `bytes` as `copy`, unless it already holds exactly them. */
bool keep_copy (const juce::File& copy, const juce::MemoryBlock& bytes)
{
    juce::MemoryBlock existing;
    if (copy.existsAsFile() && copy.loadFileAsData (existing) && existing == bytes)
        return true;

    // Written beside it and renamed, so a copy is never half there.
    juce::TemporaryFile temp (copy);
    {
        juce::FileOutputStream out (temp.getFile());
        if (! out.openedOk() || (bytes.getSize() > 0 && ! out.write (bytes.getData(), bytes.getSize())))
            return false;
        out.flush();
        if (out.getStatus().failed())
            return false;
    }
    return temp.overwriteTargetFileWithTemporary();
}

/** For a file that JUCE's reading found unusable: takes what is whole into
    `into` and keeps a copy of the file as found. Called with the writers'
    lock held. No report when the file turns out whole after all (another
    process repaired it meanwhile). */
std::optional<merging_properties_file::damage_report> recover (const juce::File& file, juce::StringPairArray& into)
{
    merging_properties_file::damage_report report;
    report.copy = merging_properties_file::damaged_copy_of (file);

    juce::MemoryBlock bytes;
    if (! file.loadFileAsData (bytes))
        return report; // not even readable: no copy, so never replaced

    juce::StringPairArray found;
    const bool whole = read_settings (bytes, found);
    into.addArray (found);
    if (whole)
        return std::nullopt;

    report.kept = found.size();
    report.copied = keep_copy (report.copy, bytes);
    return report;
}
} // namespace

merging_properties_file::merging_properties_file (const Options& options_)
    : juce::PropertiesFile (options_), options (options_)
{
    // JUCE's own reading gives up on a file that is not well-formed as a
    // whole; read what it can, and keep a copy of it as it is.
    if (getFile().existsAsFile() && ! isValidFile())
    {
        const file_lock writers (lock_file(), lock_wait_ms);
        getAllProperties().clear();
        read_damage = recover (getFile(), getAllProperties());
    }
    baseline = getAllProperties();
}

merging_properties_file::~merging_properties_file()
{
    timer.stopTimer();
    save_changes();
}

juce::File merging_properties_file::lock_file() const
{
    return getFile().getSiblingFile (getFile().getFileName() + ".lock");
}

juce::File merging_properties_file::damaged_copy_of (const juce::File& settings)
{
    return settings.getSiblingFile (settings.getFileName() + ".bad");
}

void merging_properties_file::propertyChanged()
{
    // The base class's own saving (which writes the whole copy) is never
    // started: it only saves when its propertyChanged has run.
    const juce::ScopedLock guard (getLock());
    changed = true;
    sendChangeMessage();
    if (options.millisecondsBeforeSaving > 0)
        timer.startTimer (options.millisecondsBeforeSaving);
    else if (options.millisecondsBeforeSaving == 0)
        save_changes();
}

bool merging_properties_file::save_changes()
{
    const juce::ScopedLock guard (getLock());
    if (! changed)
        return true;
    const auto target = getFile();
    if (options.doNotSave || target == juce::File() || ! target.getParentDirectory().createDirectory())
        return false;

    // Other processes (the standalone program, plug-ins in hosts) write the
    // same file: the read, the merge and the replacement are one step for
    // all of them, or one would replace the file with a merge that misses
    // what another wrote in between.
    const file_lock writers (lock_file(), lock_wait_ms);

    // What the file holds now, as another object may have written it.
    auto disk_options = options;
    disk_options.millisecondsBeforeSaving = -1;
    juce::PropertiesFile disk (target, disk_options);
    if (target.existsAsFile() && ! disk.isValidFile())
    {
        disk.getAllProperties().clear();
        if (const auto damage = recover (target, disk.getAllProperties()); damage.has_value() && ! damage->copied)
            return false; // a damaged file is only replaced once a copy of it is kept
    }

    const auto mine = getAllProperties();
    for (int i = 0; i < mine.size(); ++i)
    {
        const auto& key = mine.getAllKeys()[i];
        const auto& value = mine.getAllValues()[i];
        if (! baseline.containsKey (key) || baseline[key] != value)
            disk.setValue (key, value);
    }
    for (auto& key : baseline.getAllKeys())
        if (! mine.containsKey (key))
            disk.removeValue (key);

    if (! disk.save())
        return false;

    baseline = mine;
    changed = false;
    return true;
}

bool merging_properties_file::save_all()
{
    const juce::ScopedLock guard (getLock());
    baseline.clear();
    changed = true;
    return save_changes();
}

void merging_properties_file::save_timer::timerCallback()
{
    stopTimer();
    owner.save_changes();
}

void merging_properties::setStorageParameters (const juce::PropertiesFile::Options& new_options)
{
    options = new_options;
    user.reset();
}

merging_properties_file* merging_properties::getUserSettings()
{
    if (user == nullptr)
        user = std::make_unique<merging_properties_file> (options);
    return user.get();
}

bool merging_properties::saveIfNeeded()
{
    return user == nullptr || user->save_changes();
}
} // namespace dorvane
