/*
 * Sets the page opener to the browser at start and builds the page's address.
 */
#include "web_link.h"
#include "korva_identity.h"

namespace korva
{
std::function<std::unique_ptr<link_launch> (const juce::URL&, link_failure)> link_opener = open_in_browser;

juce::URL web_page_url()
{
    return juce::URL (juce::String (identity::web_page) + "/");
}
} // namespace korva
