#pragma once
// The Korva.clap that the host tests load: the build's own (KORVA_CLAP_PATH),
// unless KORVA_CLAP_FILE names another.

#include "support/plugin_file.h"

inline const char* korva_clap_file() { return plugin_file ("KORVA_CLAP_FILE", KORVA_CLAP_PATH); }
