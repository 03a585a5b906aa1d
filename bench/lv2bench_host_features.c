/* Preloaded into Debian's lv2bench by bench/lv2-side-by-side. lv2bench offers
   a plug-in only the URID map and unmap features, while JUCE's LV2 wrapper
   will not start without a bounded block length and an options feature that
   tells the maximum block. This library passes every plug-in that lv2bench
   instantiates those two features on top of lv2bench's own, the maximum block
   taken from LV2BENCH_BLOCK (512 when unset), and changes nothing else: the
   ports, the buffers and the timed run() calls stay lv2bench's. */

#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "lv2/atom/atom.h"
#include "lv2/buf-size/buf-size.h"
#include "lv2/core/lv2.h"
#include "lv2/options/options.h"
#include "lv2/urid/urid.h"

typedef struct LilvPluginImpl LilvPlugin;
typedef struct LilvInstanceImpl LilvInstance;
typedef LilvInstance* (*instantiate_function) (const LilvPlugin*, double, const LV2_Feature* const*);

enum { most_features = 64 };

LilvInstance* lilv_plugin_instantiate (const LilvPlugin* plugin, double sample_rate, const LV2_Feature* const* features)
{
    static int32_t block;
    static LV2_Options_Option options[2];
    static LV2_Feature options_feature = { LV2_OPTIONS__options, options };
    static LV2_Feature bounded_feature = { LV2_BUF_SIZE__boundedBlockLength, NULL };
    static const LV2_Feature* all[most_features + 3];

    const instantiate_function real = (instantiate_function) dlsym (RTLD_NEXT, "lilv_plugin_instantiate");
    if (real == NULL)
        return NULL;

    const LV2_URID_Map* map = NULL;
    int n = 0;
    for (; features != NULL && features[n] != NULL && n < most_features; ++n)
    {
        all[n] = features[n];
        if (strcmp (features[n]->URI, LV2_URID__map) == 0)
            map = (const LV2_URID_Map*) features[n]->data;
    }
    if (map == NULL)
        return real (plugin, sample_rate, features);

    const char* text = getenv ("LV2BENCH_BLOCK");
    block = text != NULL && atoi (text) > 0 ? (int32_t) atoi (text) : 512;
    options[0] = (LV2_Options_Option) { LV2_OPTIONS_INSTANCE, 0, map->map (map->handle, LV2_BUF_SIZE__maxBlockLength),
                                        sizeof block, map->map (map->handle, LV2_ATOM__Int), &block };
    options[1] = (LV2_Options_Option) { LV2_OPTIONS_INSTANCE, 0, 0, 0, 0, NULL };

    all[n++] = &options_feature;
    all[n++] = &bounded_feature;
    all[n] = NULL;
    return real (plugin, sample_rate, all);
}
