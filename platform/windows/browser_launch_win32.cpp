// Opening a web page where the system's own call hands the address to the
// default browser and leaves no process behind to wait for.

#include "browser.h"

namespace korva
{
std::unique_ptr<link_launch> open_in_browser (const juce::URL& url, link_failure failed)
{
    if (! url.launchInDefaultBrowser())
        failed();
    return nullptr;
}
} // namespace korva
