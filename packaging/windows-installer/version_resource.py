#!/usr/bin/python3
"""Writes a Windows file's version resource, as raw bytes, into a file and
prints its language id, for the installer to carry the same block:
    version_resource.py PE_FILE OUT_FILE"""

import sys

import pefile

RT_VERSION = 16

pe = pefile.PE(sys.argv[1], fast_load=True)
pe.parse_data_directories(directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
types = pe.DIRECTORY_ENTRY_RESOURCE.entries if hasattr(pe, "DIRECTORY_ENTRY_RESOURCE") else []
found = [(language.id, language.data.struct)
         for kind in types
         if kind.id == RT_VERSION
         for entry in kind.directory.entries
         for language in entry.directory.entries]
if len(found) != 1:
    sys.exit("%s: %d version resources, not one" % (sys.argv[1], len(found)))
language, data = found[0]
with open(sys.argv[2], "wb") as out:
    out.write(pe.get_data(data.OffsetToData, data.Size))
print(language)
