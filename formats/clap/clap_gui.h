#pragma once
// The processor's editor inside a CLAP host's window.
//
// A holder component carries the editor into the window the host gives
// (set_parent) and always has the size of the editor as the host sees it.
// Sizes towards the host are physical pixels: the holder's size times the
// display scale JUCE uses for it. A scale set by the host is applied to the
// editor as JUCE's editor scale factor, so that one logical pixel of the
// editor covers that many physical pixels. can_resize, the resize hints and
// adjust_size follow the editor's resizability and its bounds constrainer.
//
// Everything here runs on the host's main thread, which is JUCE's message
// thread when the host drives JUCE's loop (see message_loop); without that
// the editor cannot be created, though a host scanning plug-ins still learns
// that there is one. Nothing here is touched by the audio thread.
//
// The window system's side (which window API, what a parent window is, what
// an embedded editor needs besides) lives in one file per system:
// clap_gui_x11.cpp and clap_gui_win32.cpp beside this file.

#include <clap/ext/gui.h>
#include <clap/host.h>

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace korva::clap
{
class editor_window
{
public:
    /** `embeddable`: the host's main thread is JUCE's message thread. */
    editor_window (juce::AudioProcessor& processor, const clap_host* host, const clap_host_gui* host_gui,
                   bool embeddable);
    ~editor_window();

    /** The window API of this system, the one the editor embeds in. */
    static const char* native_api();
    static bool api_supported (const char* api, bool is_floating);
    /** Whether the editor is made for this window API. Hosts ask it of an
        instance they make only to list their plug-ins, often through a host
        with no timers, and offer no editor at all when it says no; so the
        answer is the API's, and `create` fails where this instance cannot
        run an editor (JUCE's messages not on the host's main thread). */
    bool supports (const char* api, bool is_floating) const { return api_supported (api, is_floating); }

    bool create (const char* api, bool is_floating);
    void destroy();
    bool set_scale (double scale);
    bool get_size (uint32_t* width, uint32_t* height) const;
    bool can_resize() const;
    bool get_resize_hints (clap_gui_resize_hints* hints) const;
    bool adjust_size (uint32_t* width, uint32_t* height) const;
    bool set_size (uint32_t width, uint32_t height);
    bool set_parent (const clap_window* window);
    bool show();
    bool hide();

    /** The nearest ratio of small whole numbers, for the aspect-ratio hint. */
    static std::pair<uint32_t, uint32_t> whole_ratio (double ratio);

    /** What the window system needs while an editor exists. */
    struct platform_part
    {
        virtual ~platform_part() = default;
    };

private:
    class holder;

    /** The host's window as JUCE takes a native parent, or null when it is
        not one of this system's. */
    static void* native_parent (const clap_window& parent);
    static std::unique_ptr<platform_part> make_platform_part();

    double platform_scale() const;
    int to_physical (int logical) const;
    int to_logical (uint32_t physical) const;
    void apply_scale();
    void editor_resized_itself();

    juce::AudioProcessor& processor;
    const clap_host* host;
    const clap_host_gui* host_gui;
    const bool embeddable;
    std::unique_ptr<holder> window;
    std::unique_ptr<platform_part> platform;
    double host_scale = 0.0; // 0 while the host has given none
};
} // namespace korva::clap
