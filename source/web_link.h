#pragma once
// Opening the maker's web page from the credits panel. The system opens it
// (platform/browser.h); the credits panel calls it through one replaceable
// function, so that tests can stand in for the browser.

#include "browser.h"

namespace korva
{
/** What the credits panel opens pages with: open_in_browser, unless replaced. */
extern std::function<std::unique_ptr<link_launch> (const juce::URL&, link_failure)> link_opener;

/** The maker's web page as the credits panel opens it, with a trailing slash. */
juce::URL web_page_url();
} // namespace korva
