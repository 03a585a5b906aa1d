# Korva: `make run` starts the standalone program, `make test` runs every test.
# Both install what is missing first (Debian 12, as root).
# `make install` installs the program, its desktop entry and icon under PREFIX
# (default /usr/local) and Korva.clap, Korva.lv2 and Korva.vst3 in /usr/lib/clap,
# /usr/lib/lv2 and /usr/lib/vst3; `make install-user` installs for the current
# user under ~/.local, with the plug-ins in ~/.clap, ~/.lv2 and ~/.vst3.
# `make tsan` builds everything, JUCE included, with ThreadSanitizer in its
# own folder and runs the unit and OpenGL tests there; `make test` runs those
# too, after the tests of the normal build, and ends with the count of both.
# `make bench` runs the benchmarks under bench/, the last one Korva's LV2
# plug-in beside LSP's stereo oscilloscope in lv2bench; korva-render's frames
# a second at 640 x 480 and 1280 x 960 are among them.
# `make windows` cross-builds Korva.exe and Korva.clap for 64-bit Windows in
# build-windows (libpng and libjpeg, libsndfile with its codecs and
# libsamplerate built first from Debian's sources);
# `make test` builds them too and tests them under wine.
# `make package` builds the Debian package korva_1.0.0_amd64.deb in the build
# folder (packaging/debian); `make windows-installer` builds the Windows
# installer Korva-1.0.0-setup.exe with NSIS in build-windows
# (packaging/windows-installer). `make test` builds both and tests them,
# without installing either on this machine.

BUILD_DIR ?= build
JOBS ?= 2
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Release
TSAN_DIR ?= build-tsan
WINDOWS_DIR ?= build-windows

.PHONY: all deps configure build run test tsan tsan-build windows package windows-installer bench fuzz clean install install-user

all: build

deps:
	@scripts/install-deps

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j$(JOBS)

run: build
	@scripts/run-standalone $(BUILD_DIR)

test: build tsan-build windows package windows-installer
	tests/support/with-xvfb scripts/run-ctest $(BUILD_DIR) $(JOBS) $(TSAN_DIR)

$(TSAN_DIR)/build.ninja:
	cmake -S . -B $(TSAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVA_TSAN=ON

tsan-build: deps $(TSAN_DIR)/build.ninja
	cmake --build $(TSAN_DIR) -j$(JOBS)

tsan: tsan-build
	tests/support/with-xvfb scripts/run-ctest $(TSAN_DIR) $(JOBS)

# A script that changed runs again; it builds only what is missing.
$(WINDOWS_DIR)/image-libs/lib/.built: scripts/build-windows-image-libs
	scripts/build-windows-image-libs $(WINDOWS_DIR)/image-libs

$(WINDOWS_DIR)/audio-libs/lib/.built: scripts/build-windows-audio-libs
	scripts/build-windows-audio-libs $(WINDOWS_DIR)/audio-libs

$(WINDOWS_DIR)/build.ninja: | $(WINDOWS_DIR)/image-libs/lib/.built $(WINDOWS_DIR)/audio-libs/lib/.built
	cmake -S . -B $(WINDOWS_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake

windows: deps $(WINDOWS_DIR)/build.ninja
	cmake --build $(WINDOWS_DIR) -j$(JOBS)

package: build
	packaging/debian/build-deb $(BUILD_DIR)

windows-installer: windows
	packaging/windows-installer/build-installer $(WINDOWS_DIR)

install: build
	cmake --install $(BUILD_DIR) $(if $(PREFIX),--prefix $(PREFIX),)

install-user: build
	cmake --install $(BUILD_DIR) --prefix $(HOME)/.local

bench: build
	$(BUILD_DIR)/bench/korva_bench
	tests/support/with-xvfb $(BUILD_DIR)/bench/korva_frame_bench
	if [ -x $(BUILD_DIR)/bench/korva_render_bench ]; then $(BUILD_DIR)/bench/korva_render_bench; fi
	bench/lv2-side-by-side $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR) $(TSAN_DIR) $(WINDOWS_DIR)

fuzz: deps
	scripts/run-fuzz
