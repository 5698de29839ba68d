# The two set-up commands of the README, plus the designer and performance targets.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# Warnings stop the build only where make test sets WERROR=ON: a player's newer compiler may warn anew.
WERROR ?= OFF

FUZZ_SECONDS ?= 60
WEB ?= build-web
EMENV = NODE_PATH=/usr/share/nodejs

.PHONY: deps configure build run server test bench clean fuzz fuzz-ci web web-deps web-test tidy format format-check

deps:
	@bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DYOKUS_WERROR=$(WERROR) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/yokus $(ARGS)

# The score server on its default SQLite file, yokus-scores.db, at http://127.0.0.1:8080.
server: build
	$(BUILD)/yokus-server $(ARGS)

# The formatting check, a Release build with warnings as errors, clang-tidy, the tests, the same
# under the sanitizers (built by clang, which compiles them three times as fast as GCC and finds
# use after scope), the fuzzers for 30 s each and the browser tests.
test: WERROR = ON
test: deps
	JOBS=$(JOBS) bash scripts/format.sh --check
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DYOKUS_WERROR=$(WERROR) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)
	JOBS=$(JOBS) bash scripts/tidy.sh $(BUILD)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(BUILD)-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DYOKUS_SANITIZE=ON -DYOKUS_WERROR=$(WERROR) \
	  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	cd $(BUILD)-sanitize && ctest --output-on-failure -j $(JOBS)
	$(MAKE) fuzz-ci WERROR=$(WERROR)
	$(MAKE) web-test WERROR=$(WERROR)

# Each fuzz target for FUZZ_SECONDS, in a clang build with the address and UB sanitizers.
fuzz: deps
	cmake -S . -B $(BUILD)-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DYOKUS_FUZZ=ON -DYOKUS_WERROR=$(WERROR) \
	  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzzers
	JOBS=$(JOBS) bash scripts/run-fuzz.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

fuzz-ci:
	$(MAKE) fuzz FUZZ_SECONDS=30 WERROR=$(WERROR)

# The browser game in $(WEB)/page: the libraries come from Debian's source packages, built once
# (a cache in ~/.cache/yokus-web, named after the build script and the package versions), the
# pictures and sounds from the native build's asset tool.
web-deps: deps
	@bash scripts/install-web-deps.sh
	$(EMENV) JOBS=$(JOBS) bash scripts/build-web-deps.sh $(WEB)/deps

web: web-deps configure
	cmake --build $(BUILD) -j $(JOBS) --target assets yokus
	$(EMENV) emcmake cmake -S . -B $(WEB) -DCMAKE_BUILD_TYPE=Release -DYOKUS_WEB_ASSETS=$(abspath $(BUILD))/assets >/dev/null
	$(EMENV) cmake --build $(WEB) -j $(JOBS)

# The browser tests drive Debian's Chromium (tests/web).
web-test: web
	cd tests/web && npm ci --no-audit --no-fund
	cd tests/web && YOKUS_WEB=$(abspath $(WEB)) YOKUS_NATIVE=$(abspath $(BUILD)) npm test

# clang-tidy over the game's sources (.clang-tidy), on the Release build's compile database.
tidy: configure
	JOBS=$(JOBS) bash scripts/tidy.sh $(BUILD)

# clang-format (.clang-format): format rewrites the sources, format-check only fails on a difference.
format:
	JOBS=$(JOBS) bash scripts/format.sh

format-check:
	JOBS=$(JOBS) bash scripts/format.sh --check

bench: configure
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	for b in $(BUILD)/bench/bench_*; do $$b; done

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize $(BUILD)-fuzz $(WEB)
