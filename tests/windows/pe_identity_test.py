#!/usr/bin/python3
"""What Windows and a Windows user see of the two built files, read back
from the files themselves with pefile:
    pe_identity_test.py program|renderer|plugin FILE [ICON_FOLDER]
program: Korva.exe, a 64-bit GUI program with its version block, two icon
groups made from the generator's images (ICON_FOLDER, assets/icons) and its
manifest. renderer: korva-render.exe, the same but a console program. plugin: Korva.clap, a 64-bit DLL exporting clap_entry alone, with
its version block and the manifest, no icon. Both import only Windows' own
libraries and opengl32, and carry the same version block but for the file
type, so that Explorer shows the maker and version of either."""

import os
import struct
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ElementTree

import pefile

KIND, PATH = sys.argv[1], sys.argv[2]
ICON_FOLDER = sys.argv[3] if len(sys.argv) > 3 else None

# Windows' own libraries that the files may import, in lower case. The
# toolchain's runtime (libstdc++-6, libgcc_s_seh-1, libwinpthread-1) and any
# other library (zlib1, libpng16, ...) would have to be shipped beside the
# file, so none of them may appear.
SYSTEM_LIBRARIES = {
    "kernel32.dll", "user32.dll", "gdi32.dll", "advapi32.dll", "shell32.dll", "ole32.dll",
    "oleaut32.dll", "comdlg32.dll", "comctl32.dll", "imm32.dll", "shlwapi.dll", "version.dll",
    "winmm.dll", "ws2_32.dll", "wsock32.dll", "wininet.dll", "rpcrt4.dll", "dxgi.dll",
    "msvcrt.dll", "dwmapi.dll", "setupapi.dll", "uxtheme.dll", "crypt32.dll", "bcrypt.dll",
    "opengl32.dll", "dsound.dll", "avrt.dll", "ksuser.dll", "mfplat.dll", "uuid.dll",
}
RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
ICON_SIZES = [16, 32, 48, 256]
ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"

pe = pefile.PE(PATH)


def resources(type_id):
    """(name or id, language, bytes) of every resource of a type."""
    found = []
    if not hasattr(pe, "DIRECTORY_ENTRY_RESOURCE"):
        return found
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.id != type_id:
            continue
        for entry in kind.directory.entries:
            for language in entry.directory.entries:
                data = language.data.struct
                found.append((entry.id if entry.id is not None else str(entry.name), language.id,
                              pe.get_data(data.OffsetToData, data.Size)))
    return found


def decoded_rgba(png_path):
    """The image's pixels as RGBA bytes, row by row from the top, decoded by
    ImageMagick (not by the code that packed the icon)."""
    return subprocess.run(["/usr/bin/convert", png_path, "-depth", "8", "rgba:-"],
                          check=True, capture_output=True).stdout


def bitmap_rgba(dib, size):
    """The colour pixels of an icon's 32-bit DIB as RGBA bytes from the top."""
    header_size = struct.unpack_from("<I", dib)[0]
    pixels = dib[header_size:header_size + size * size * 4]
    rows = [pixels[r * size * 4:(r + 1) * size * 4] for r in range(size)]
    out = bytearray()
    for row in reversed(rows):
        for x in range(size):
            b, g, r, a = row[x * 4:x * 4 + 4]
            out += bytes((r, g, b, a))
    return bytes(out)


class BothFiles(unittest.TestCase):
    def test_is_a_64_bit_windows_file_of_its_kind(self):
        self.assertEqual(pe.FILE_HEADER.Machine, 0x8664, "x86-64")
        self.assertEqual(pe.OPTIONAL_HEADER.Magic, 0x20B, "PE32+")
        is_dll = bool(pe.FILE_HEADER.Characteristics & 0x2000)
        if KIND == "program":
            self.assertFalse(is_dll)
            self.assertEqual(pe.OPTIONAL_HEADER.Subsystem, 2, "a GUI program, no console window")
            self.assertTrue(PATH.endswith("Korva.exe"), PATH)
        elif KIND == "renderer":
            self.assertFalse(is_dll)
            self.assertEqual(pe.OPTIONAL_HEADER.Subsystem, 3, "a console program")
            self.assertTrue(PATH.endswith("korva-render.exe"), PATH)
        else:
            self.assertTrue(is_dll)
            self.assertTrue(PATH.endswith("Korva.clap"), PATH)

    def test_imports_only_system_libraries_and_opengl(self):
        imported = sorted(entry.dll.decode().lower() for entry in pe.DIRECTORY_ENTRY_IMPORT)
        foreign = [name for name in imported if name not in SYSTEM_LIBRARIES]
        self.assertEqual(foreign, [], "imports beside Windows' own: %s" % imported)
        self.assertIn("opengl32.dll", imported)

    def test_manifest_runs_as_invoker_with_common_controls_6(self):
        manifests = resources(RT_MANIFEST)
        self.assertEqual(len(manifests), 1, "exactly one manifest")
        name, _, text = manifests[0]
        self.assertEqual(name, 2 if KIND == "plugin" else 1,
                         "the number Windows reads a program's or a DLL's own manifest from")
        root = ElementTree.fromstring(text)
        levels = root.findall(".//%srequestedExecutionLevel" % ASM_V3)
        self.assertEqual(len(levels), 1)
        self.assertEqual(levels[0].get("level"), "asInvoker")
        self.assertEqual(levels[0].get("uiAccess"), "false")
        identities = [(a.get("name"), a.get("version"), a.get("type"))
                      for a in root.findall(".//%sdependency/%sdependentAssembly/%sassemblyIdentity"
                                            % (ASM_V1, ASM_V1, ASM_V1))]
        self.assertEqual(identities, [("Microsoft.Windows.Common-Controls", "6.0.0.0", "win32")])

    def test_version_block_strings(self):
        self.assertEqual(len(resources(RT_VERSION)), 1, "one version block")
        tables = {}
        for info in pe.FileInfo[0]:
            if info.Key == b"StringFileInfo":
                for table in info.StringTable:
                    tables[table.LangID.decode().upper()] = {k.decode(): v.decode() for k, v in table.entries.items()}
        self.assertEqual(list(tables), ["040904E4"], "one string table, U.S. English, code page 1252")
        self.assertEqual(tables["040904E4"], {
            "CompanyName": "quillfen",
            "FileDescription": "Korva",
            "FileVersion": "1.0.0",
            "ProductName": "Korva",
            "ProductVersion": "1.0.0",
        })

    def test_version_block_numbers_and_translation(self):
        fixed = pe.VS_FIXEDFILEINFO[0]
        file_version = (fixed.FileVersionMS >> 16, fixed.FileVersionMS & 0xFFFF,
                        fixed.FileVersionLS >> 16, fixed.FileVersionLS & 0xFFFF)
        product_version = (fixed.ProductVersionMS >> 16, fixed.ProductVersionMS & 0xFFFF,
                           fixed.ProductVersionLS >> 16, fixed.ProductVersionLS & 0xFFFF)
        self.assertEqual(file_version, (1, 0, 0, 0))
        self.assertEqual(product_version, (0, 0, 0, 0))
        self.assertEqual(fixed.FileType, 2 if KIND == "plugin" else 1, "VFT_APP for a program, VFT_DLL for the plug-in")
        translations = []
        for info in pe.FileInfo[0]:
            if info.Key == b"VarFileInfo":
                for var in info.Var:
                    translations += [v for v in var.entry.values()]
        self.assertEqual(translations, ["0x0409 0x04e4"])


@unittest.skipUnless(KIND == "plugin", "the plug-in's exports")
class PluginFile(unittest.TestCase):
    def test_exports_clap_entry_alone(self):
        self.assertTrue(hasattr(pe, "DIRECTORY_ENTRY_EXPORT"), "no export table")
        names = [symbol.name.decode() if symbol.name else "#%d" % symbol.ordinal
                 for symbol in pe.DIRECTORY_ENTRY_EXPORT.symbols]
        self.assertEqual(names, ["clap_entry"])

    def test_has_no_icon(self):
        self.assertEqual(resources(RT_GROUP_ICON), [])
        self.assertEqual(resources(RT_ICON), [])


@unittest.skipUnless(KIND in ("program", "renderer"), "a program's icon")
class ProgramFile(unittest.TestCase):
    def icon_groups(self):
        """Per group: (width, height, colour bits, image bytes) of each entry."""
        icons = {name: data for name, _, data in resources(RT_ICON)}
        groups = []
        for _, _, data in sorted(resources(RT_GROUP_ICON), key=lambda r: str(r[0])):
            _, kind, count = struct.unpack_from("<HHH", data)
            self.assertEqual(kind, 1, "an icon group, not a cursor group")
            entries = []
            for i in range(count):
                width, height, _, _, _, bits, _, icon_id = struct.unpack_from("<BBBBHHIH", data, 6 + 14 * i)
                self.assertIn(icon_id, icons, "the group names an icon that is missing")
                entries.append((width or 256, height or 256, bits, icons[icon_id]))
            groups.append(sorted(entries, key=lambda e: e[0]))
        return groups

    def test_two_icon_groups_with_the_same_four_images(self):
        groups = self.icon_groups()
        self.assertEqual(len(groups), 2)
        for group in groups:
            self.assertEqual([(w, h, bits) for w, h, bits, _ in group],
                             [(s, s, 32) for s in ICON_SIZES])
        self.assertEqual([image for *_, image in groups[0]], [image for *_, image in groups[1]])

    def test_icon_images_are_the_generators_pictures(self):
        for width, _, _, image in self.icon_groups()[0]:
            with self.subTest(size=width):
                source = os.path.join(ICON_FOLDER, "korva-%d.png" % width)
                if width == 256:
                    self.assertTrue(image.startswith(PNG_SIGNATURE), "the 256-pixel image is stored as PNG")
                    with open(source, "rb") as f:
                        self.assertEqual(image, f.read())
                    continue
                self.assertFalse(image.startswith(PNG_SIGNATURE), "smaller images are bitmaps")
                header_size, w, h, planes, bits = struct.unpack_from("<IiiHH", image)
                self.assertEqual((header_size, w, h, planes, bits), (40, width, 2 * width, 1, 32))
                expected = decoded_rgba(source)
                self.assertEqual(bitmap_rgba(image, width), expected)
                # Enough of the picture is there for the test to mean something.
                opaque = sum(1 for i in range(3, len(expected), 4) if expected[i] == 255)
                self.assertGreater(opaque, width * width // 6)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
