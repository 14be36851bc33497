# Vexal: make run | make test | make bench

BUILD    ?= build
TEST_BUILD ?= build-test
BENCH_BUILD ?= build-bench
APART_BUILD ?= build-apart
JOBS     ?= $(shell nproc)
CMAKE_FLAGS ?=

# Debian 12 packages the build and the tests need.
PACKAGES = \
	g++ \
	make \
	cmake \
	ninja-build \
	qt6-base-dev \
	libgl-dev \
	libgtest-dev \
	libgmock-dev \
	libbenchmark-dev \
	fonts-liberation2 \
	poppler-utils \
	imagemagick \
	eatmydata \
	libwmf-bin \
	emf2svg \
	fonts-urw-base35 \
	python3

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure build run test test-build engine-apart fuzz bench clean

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -q && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q --no-install-recommends $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -x $(BUILD)/bin/vexal ]; then $(BUILD)/bin/vexal; else echo "Built; the program has no main window yet."; fi

# The tests build the whole tree once more in build-test, under AddressSanitizer and
# UndefinedBehaviorSanitizer with the standard library's checks (VEXAL_SANITIZE): a report stops its
# test. -O1 keeps the run quick, line tables (-g1) name the source lines of a report. They run under
# eatmydata: the program's saves ask the disk to flush every file they write, and the test run skips
# that wait (the files' contents are the same). Its library comes before the sanitizers' runtime, which
# they are told to accept.
TEST_FLAGS = -DVEXAL_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1"
TEST_ENV = QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=verify_asan_link_order=0 UBSAN_OPTIONS=print_stacktrace=1

test-build: deps
	cmake -S . -B $(TEST_BUILD) -G Ninja $(TEST_FLAGS) $(CMAKE_FLAGS)
	cmake --build $(TEST_BUILD) -j $(JOBS)

test: engine-apart test-build
	cd $(TEST_BUILD) && $(TEST_ENV) eatmydata ctest --output-on-failure -j $(JOBS) -LE fuzz-long

# The engine compiled file by file, out of the batches: a file that uses what it does not include fails.
# The test build checks the fence over the same sources, so this one does not check it again.
engine-apart: deps
	cmake -S . -B $(APART_BUILD) -G Ninja -DVEXAL_UNITY_BUILD=OFF -DVEXAL_BUILD_TESTS=OFF -DVEXAL_FENCE_CHECK=OFF \
	  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0
	cmake --build $(APART_BUILD) -j $(JOBS) --target engine

# The fuzz runs at twenty times their length, in the sanitized test build.
fuzz: test-build
	cd $(TEST_BUILD) && $(TEST_ENV) ctest --output-on-failure -L fuzz-long

bench: deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXAL_BUILD_TESTS=OFF -DVEXAL_BUILD_BENCH=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	@for b in $(BENCH_BUILD)/bench/*_bench; do echo "== $$b"; $$b; done

# Element data: data/Vexal.prt and data/Vexal.txt from the packages' element tables.
ELEMENT_DATA_PACKAGES = bodr python3-periodictable
data: data-elements
data-elements:
	@missing=""; for p in $(ELEMENT_DATA_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -q && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q --no-install-recommends $$missing; \
	fi
	/usr/bin/python3 data/generate/make_element_table.py data
.PHONY: data data-elements

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(BENCH_BUILD) $(APART_BUILD)

# The general unit table data/Vexal.gun, written again from its exact values and each unit checked
# against GNU units (a checking tool only; installed from Debian when missing).
.PHONY: data data-units
data: data-units
data-units:
	@command -v units >/dev/null || { $(SUDO) apt-get update -q && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q --no-install-recommends units; }
	python3 data/generate/make_unit_table.py --check
	@git diff --quiet -- data/Vexal.gun 2>/dev/null && echo "data/Vexal.gun unchanged" || echo "data/Vexal.gun changed"
