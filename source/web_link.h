#pragma once
// Opening the maker's web page from the credits panel. Each platform's
// packaging provides `open_in_browser`; the credits panel calls it through
// one replaceable function, so that tests can stand in for the browser.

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

/** What the credits panel opens pages with: open_in_browser, unless replaced. */
extern std::function<std::unique_ptr<link_launch> (const juce::URL&, link_failure)> link_opener;

/** The maker's web page as the credits panel opens it, with a trailing slash. */
juce::URL web_page_url();
} // namespace korva
