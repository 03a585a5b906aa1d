#pragma once
// Opening a web page in the user's default browser. Each system's body is in
// platform/linux or platform/windows; the product reaches it through
// source/web_link.h.

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>

namespace korva
{
/** An attempt to open a page whose outcome is still awaited. Deleting it
    stops the waiting; a browser that has started carries on. */
class link_launch
{
public:
    virtual ~link_launch() = default;
};

/** Called on the message thread when nothing could open the page. */
using link_failure = std::function<void()>;

/** Opens an address in the user's default browser. When nothing can open
    it, `failed` is called on the message thread, at once or later, but never
    after the returned attempt (null when nothing is awaited) is deleted. */
std::unique_ptr<link_launch> open_in_browser (const juce::URL& url, link_failure failed);
} // namespace korva
