#pragma once
// Opening the maker's web page from the credits panel. The opener is one
// replaceable function, so that tests can stand in for the browser.

#include <juce_core/juce_core.h>

#include <functional>

namespace korva
{
/** Opens an address in the user's default browser; failures are not reported. */
extern std::function<void (const juce::URL&)> link_opener;

/** The maker's web page as the credits panel opens it, with a trailing slash. */
juce::URL web_page_url();
} // namespace korva
