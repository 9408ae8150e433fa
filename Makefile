# A thin front over scripts/setup, npm and CMake. `make run` and `make test` are the two commands.
CONTENT_DIR ?= $(abspath ../shared/sample-content)
# The lectionary calendar file compiled into the interface.
LECTIONARY_CALENDARS ?= $(abspath ../shared/lectionary/calendars.json)
BUILD       ?= build
JOBS        ?= 2
CMAKE_FLAGS ?=
# Seconds per fuzz target: a smoke run in `make test`, the campaign in `make fuzz-long`.
FUZZ_SMOKE_SECONDS ?= 5
FUZZ_SECONDS ?= 1200

# The library search release built from the content tree (orlenta-index), which the interface's
# release profile reads and the packer packs beside the tree.
LIBRARY_SEARCH_DIR ?= $(abspath $(BUILD))/library-search
CONFIGURE = cmake -S . -B $(BUILD) -G Ninja -DCONTENT_DIR=$(CONTENT_DIR) -DORLENTA_WERROR=ON $(CMAKE_FLAGS)

export CONTENT_DIR
export LECTIONARY_CALENDARS
export LIBRARY_SEARCH_DIR

.PHONY: all setup search-index ui native build run test test-native-lane test-interface-lane test-native test-sanitize test-thread test-fuzz fuzz-build fuzz-long test-ui test-e2e test-desktop bench clean \
        package install-user uninstall-user test-package test-install-chroot

all: build

setup:
	@bash scripts/setup

# The library search release of the content tree, before the interface's profile reads it.
search-index: setup
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS) --target orlenta_search_index

# The interface, with the release profile generated from the content tree in use.
ui: setup search-index
	@if [ -f ui/package.json ]; then cd ui && npm run --silent build; fi

native: setup ui
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS)

build: native

run: build
	$(BUILD)/src/main/orlenta

# After one build, two lanes side by side: the native suites (compiling the sanitizer, fuzz and
# release builds, niced so they take what the browser tests leave of the cores) and the interface
# suites. NO_REBUILD keeps a lane from building the program or the interface again under the other.
test: build
	$(MAKE) --no-print-directory -j2 NO_REBUILD=1 test-native-lane test-interface-lane
	@echo "all test suites passed"

test-native-lane:
	nice -n 10 $(MAKE) --no-print-directory -j1 NO_REBUILD=1 test-native test-sanitize test-thread test-fuzz test-package

test-interface-lane:
	$(MAKE) --no-print-directory -j1 NO_REBUILD=1 test-ui test-e2e test-desktop

AFTER_BUILD := $(if $(NO_REBUILD),,build)
AFTER_NATIVE := $(if $(NO_REBUILD),,native)
AFTER_UI := $(if $(NO_REBUILD),,ui)

test-native: $(AFTER_NATIVE)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The native unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: setup
	cmake -S . -B $(BUILD)-asan -G Ninja -DORLENTA_SANITIZE=ON -DORLENTA_APP=OFF -DORLENTA_WERROR=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(BUILD)-asan -j $(JOBS)
	ctest --test-dir $(BUILD)-asan --output-on-failure -j $(JOBS)

# The threaded parts of the host core (bridge, UI-thread hand-off, background worker) and the
# decoded-entry cache that the scheme handler's and the server's threads share, under
# ThreadSanitizer. GLib is not instrumented and locks with futexes of its own: tests/host/tsan.supp
# says why its internals are left out.
TSAN_OPTIONS_HOST = halt_on_error=1 suppressions=$(abspath tests/host/tsan.supp)
test-thread: setup
	cmake -S . -B $(BUILD)-tsan -G Ninja -DORLENTA_TSAN=ON -DORLENTA_APP=OFF -DORLENTA_WERROR=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(BUILD)-tsan -j $(JOBS) --target host_tests host_glib_tests decoded_cache_tests
	TSAN_OPTIONS="$(TSAN_OPTIONS_HOST)" $(BUILD)-tsan/tests/host/host_tests
	TSAN_OPTIONS="$(TSAN_OPTIONS_HOST)" $(BUILD)-tsan/tests/host/host_glib_tests
	TSAN_OPTIONS="$(TSAN_OPTIONS_HOST)" $(BUILD)-tsan/tests/content/decoded_cache_tests

fuzz-build: setup
	CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -G Ninja -DORLENTA_FUZZ=ON -DORLENTA_APP=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzz_targets

# A short, bounded libFuzzer run of every fuzz target.
test-fuzz: fuzz-build
	bash fuzz/run-all.sh $(BUILD)-fuzz $(FUZZ_SMOKE_SECONDS)

# The fuzzing campaign: FUZZ_SECONDS per target, growing the kept corpus (fuzz/README.md).
fuzz-long: fuzz-build
	bash fuzz/campaign.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

test-ui: $(AFTER_UI)
	@if [ -f ui/package.json ]; then cd ui && npm run --silent test; fi

test-e2e: $(AFTER_BUILD)
	@if [ -f ui/package.json ]; then cd ui && npm run --silent build:online-test && ORLENTA_BUILD=$(abspath $(BUILD)) npm run --silent e2e; fi

test-desktop: $(AFTER_BUILD)
	@if [ -f e2e/desktop/run.sh ]; then bash e2e/desktop/run.sh $(abspath $(BUILD)); fi

# The .deb (self-update off) and the portable executable in $(BUILD)/package/, from their own
# Release build folder $(BUILD)-package.
package: setup $(AFTER_UI)
	bash packaging/build-packages.sh $(BUILD) $(JOBS)

# The portable executable, its desktop entry and icons under ~/.local for this user; and back out.
install-user: package
	bash packaging/user-install.sh install $(BUILD)/package

uninstall-user:
	bash packaging/user-install.sh uninstall

# The package's contents and metadata, lintian, install-user, the same bytes when built again, and
# the .deb installed into an empty root, started under Xvfb and purged again.
test-package: $(AFTER_BUILD) package
	bash packaging/tests/check-package.sh $(BUILD)
	bash packaging/tests/check-reproducible.sh $(BUILD) $(JOBS)
	bash packaging/tests/install-test.sh $(BUILD)

# The same install test in a debootstrapped Debian 12 chroot (downloads a few hundred MB; minutes).
test-install-chroot: build package
	bash packaging/tests/install-test-chroot.sh $(BUILD)

bench: build
	bash bench/run.sh $(abspath $(BUILD))

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(BUILD)-tsan $(BUILD)-fuzz $(BUILD)-package ui/dist
