// The plug-in file's one exported symbol, clap_entry, and its factory: one
// plug-in, described with Korva's identity, created only for its id.

#include "clap_instance.h"
#include "korva_identity.h"

#include <clap/entry.h>
#include <clap/plugin-factory.h>

#include <cstring>
#include <iterator>

namespace korva::clap
{
namespace
{
// The CLAP version this plug-in declares. The installed headers are 1.1; the
// ABI is the same across every 1.x version.
constexpr clap_version_t declared_version { 1, 2, 0 };

const char* features[std::size (identity::clap_features) + 1] = {};

const char** feature_list()
{
    for (size_t i = 0; i < std::size (identity::clap_features); ++i)
        features[i] = identity::clap_features[i];
    return features;
}

const clap_plugin_descriptor descriptor {
    declared_version,
    identity::clap_id,
    identity::product_name,
    identity::vendor,
    identity::web_page,
    "",
    "",
    identity::version,
    identity::description,
    feature_list(),
};

const clap_plugin_factory factory {
    [] (const clap_plugin_factory*) -> uint32_t { return 1; },
    [] (const clap_plugin_factory*, uint32_t index) -> const clap_plugin_descriptor* {
        return index == 0 ? &descriptor : nullptr;
    },
    [] (const clap_plugin_factory*, const clap_host* host, const char* plugin_id) -> const clap_plugin* {
        if (host == nullptr || plugin_id == nullptr || std::strcmp (plugin_id, descriptor.id) != 0
            || ! clap_version_is_compatible (host->clap_version))
            return nullptr;
        return (new instance (host, &descriptor))->plugin();
    },
};
} // namespace
} // namespace korva::clap

extern "C" CLAP_EXPORT const clap_plugin_entry clap_entry {
    korva::clap::declared_version,
    [] (const char*) { return true; },
    [] {},
    [] (const char* factory_id) -> const void* {
        return factory_id != nullptr && std::strcmp (factory_id, CLAP_PLUGIN_FACTORY_ID) == 0
                 ? &korva::clap::factory
                 : nullptr;
    },
};
