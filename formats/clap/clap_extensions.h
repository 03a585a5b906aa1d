#pragma once
// The tables of functions through which a host reaches each CLAP extension
// of an instance. Each entry only forwards to the part of the instance that
// does the work.

namespace korva::clap
{
class instance;

/** The extension table with this id that `plugin` offers, or null. */
const void* extension_for (const instance& plugin, const char* id);
} // namespace korva::clap
