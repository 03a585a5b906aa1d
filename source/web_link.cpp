#include "web_link.h"
#include "korva_identity.h"

namespace korva
{
std::function<void (const juce::URL&)> link_opener = [] (const juce::URL& url) { url.launchInDefaultBrowser(); };

juce::URL web_page_url()
{
    return juce::URL (juce::String (identity::web_page) + "/");
}
} // namespace korva
