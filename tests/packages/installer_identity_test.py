#!/usr/bin/python3
"""What Windows shows of the installer, read back with pefile and compared
with the program it installs:
    installer_identity_test.py SETUP_EXE KORVA_EXE
The installer is a 64-bit GUI program that asks for administrator rights,
with Korva.exe's version block, byte for byte, and Korva.exe's icon, image
for image."""

import struct
import sys
import unittest
import xml.etree.ElementTree as ElementTree

import pefile

SETUP, PROGRAM = sys.argv[1], sys.argv[2]
RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"


def load(path):
    pe = pefile.PE(path, fast_load=True)
    pe.parse_data_directories(directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
    return pe


def resources(pe, type_id):
    """{name or id: bytes} of every resource of a type (one language each)."""
    found = {}
    types = pe.DIRECTORY_ENTRY_RESOURCE.entries if hasattr(pe, "DIRECTORY_ENTRY_RESOURCE") else []
    for kind in types:
        if kind.id != type_id:
            continue
        for entry in kind.directory.entries:
            for language in entry.directory.entries:
                data = language.data.struct
                found[entry.id if entry.id is not None else str(entry.name)] = \
                    pe.get_data(data.OffsetToData, data.Size)
    return found


def icon_images(pe, group_id):
    """(width, height, colour bits, image bytes) of each image of an icon
    group, smallest first."""
    icons = resources(pe, RT_ICON)
    data = resources(pe, RT_GROUP_ICON)[group_id]
    _, kind, count = struct.unpack_from("<HHH", data)
    assert kind == 1, "an icon group"
    images = []
    for i in range(count):
        width, height, _, _, _, bits, _, icon_id = struct.unpack_from("<BBBBHHIH", data, 6 + 14 * i)
        images.append((width or 256, height or 256, bits, icons[icon_id]))
    return sorted(images, key=lambda image: image[0])


setup, program = load(SETUP), load(PROGRAM)


class Installer(unittest.TestCase):
    def test_is_a_64_bit_windows_gui_program(self):
        self.assertEqual(setup.FILE_HEADER.Machine, 0x8664, "x86-64")
        self.assertEqual(setup.OPTIONAL_HEADER.Magic, 0x20B, "PE32+")
        self.assertFalse(setup.FILE_HEADER.Characteristics & 0x2000, "a program, not a DLL")
        self.assertEqual(setup.OPTIONAL_HEADER.Subsystem, 2, "GUI")

    def test_carries_the_programs_version_block(self):
        blocks = resources(setup, RT_VERSION)
        self.assertEqual(len(blocks), 1, "one version block")
        self.assertEqual(list(blocks.values())[0], list(resources(program, RT_VERSION).values())[0])

    def test_version_block_says_what_windows_shows(self):
        full = pefile.PE(SETUP)
        strings = {}
        for info in full.FileInfo[0]:
            if info.Key == b"StringFileInfo":
                for table in info.StringTable:
                    strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
        self.assertEqual(strings.get("CompanyName"), "quillfen")
        self.assertEqual(strings.get("ProductName"), "Korva")
        self.assertEqual(strings.get("ProductVersion"), "1.0.0")

    def test_icon_is_the_programs(self):
        groups = resources(setup, RT_GROUP_ICON)
        self.assertEqual(len(groups), 1, "one icon group")
        theirs = icon_images(program, 1)
        self.assertEqual(len(theirs), 4)
        self.assertEqual(icon_images(setup, list(groups)[0]), theirs)

    def test_asks_for_administrator_rights(self):
        manifests = list(resources(setup, RT_MANIFEST).values())
        self.assertEqual(len(manifests), 1)
        levels = ElementTree.fromstring(manifests[0]).findall(".//%srequestedExecutionLevel" % ASM_V3)
        self.assertEqual([level.get("level") for level in levels], ["requireAdministrator"])


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
