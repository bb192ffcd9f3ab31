# `make run` installs what is missing, builds the release preset and starts Vorn; `make test`
# installs what is missing, builds the sanitizer preset and runs every test.
# Jobs for builds and test runs: the cores, or fewer where memory is short; JOBS= overrides.
ifeq ($(origin JOBS), undefined)
JOBS := $(shell bash scripts/jobs.sh)
endif
# What `make install` copies, and where to: under $(DESTDIR)$(PREFIX).
PREFIX ?= /usr/local
VORN_EXECUTABLE ?= build/release/app/vorn
# What is shipped of it: stripped, its debug information in vorn.debug beside it.
VORN_SHIPPED ?= build/release/shipped
VORN_ICON ?= build/release/generated/asset_pictures/png/dev_icon.png

.PHONY: deps run test build bench clean fuzz bundle

deps:
	bash scripts/install-deps.sh

run: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target vorn
	$(VORN_EXECUTABLE)

build: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)

# Every test runs once, and any failure fails the run (scripts/run-tests.sh). Then each fuzz
# target runs for 30 seconds, and clang must take every source the build compiled: the fuzz
# build has compiled the libraries' sources with clang already, so only the others are parsed
# again.
test: build
	bash scripts/run-tests.sh $(JOBS)
	JOBS=$(JOBS) bash scripts/run-fuzz-targets.sh 30
	JOBS=$(JOBS) bash scripts/clang-check.sh build/debug build/fuzz

bench:
	bash scripts/install-deps.sh --bench
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

clean:
	rm -rf build

# Every fuzz target (clang, libFuzzer) for FUZZ_SECONDS each; what they find stays under
# build/fuzz/runs/.
FUZZ_SECONDS ?= 60
fuzz: deps
	JOBS=$(JOBS) bash scripts/run-fuzz-targets.sh $(FUZZ_SECONDS)

# The release build of the application, stripped (its debug information stays beside it in
# $(VORN_SHIPPED)/vorn.debug), with its desktop entry (the launcher and the vorn: URL
# handler) and icon. The icon is drawn while the application builds.
.PHONY: install
install: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target vorn
	bash scripts/ship-program.sh $(VORN_EXECUTABLE) $(VORN_SHIPPED)
	install -D -m 0755 $(VORN_SHIPPED)/vorn $(DESTDIR)$(PREFIX)/bin/vorn
	install -D -m 0644 packaging/vorn.desktop $(DESTDIR)$(PREFIX)/share/applications/vorn.desktop
	install -D -m 0644 $(VORN_ICON) $(DESTDIR)$(PREFIX)/share/icons/hicolor/256x256/apps/vorn.png
	if command -v update-desktop-database >/dev/null 2>&1; then \
	  update-desktop-database $(DESTDIR)$(PREFIX)/share/applications; \
	fi

# A self-updating bundle of the stripped program and its signed archive from the release build,
# in build/bundle, with the program's debug information beside them (build/bundle/vorn.debug):
#   make bundle KEY_FILE=path/to/secret-key [CHANNEL=stable]
# `build/release/tools/make_bundle/vorn_make_bundle --generate-key FILE` makes a key pair and
# prints the public key the release build is configured with (VORN_RELEASE_PUBLIC_KEY).
CHANNEL ?= stable
bundle: deps
	test -n "$(KEY_FILE)" || { echo "KEY_FILE= names the signing key file"; exit 1; }
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target vorn vorn_make_bundle
	bash scripts/ship-program.sh $(VORN_EXECUTABLE) $(VORN_SHIPPED)
	build/release/tools/make_bundle/vorn_make_bundle --executable $(VORN_SHIPPED)/vorn \
	  --channel $(CHANNEL) --key-file $(KEY_FILE) --desktop packaging/vorn.desktop \
	  --icon $(VORN_ICON) --out build/bundle
	cp $(VORN_SHIPPED)/vorn.debug build/bundle/vorn.debug
