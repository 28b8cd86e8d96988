#!/usr/bin/env bash
# Shared by the project's scripts: installs what is missing from Debian's
# packages, then configures and builds the project into build/.
set -euo pipefail

KORVEL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KORVEL_BUILD="${KORVEL_BUILD:-$KORVEL_ROOT/build}"
PACKAGES=(libmlir-22-dev mlir-22-tools llvm-22-dev llvm-22-tools cmake ninja-build g++ libgtest-dev libmimalloc-dev python3)

korvel_install_missing() {
  local missing=()
  for pkg in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  else
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
}

# Independent references for the Verilog export checks; a check whose tool
# cannot be installed is skipped, so this step never stops the build.
OPTIONAL_PACKAGES=(yosys iverilog verilator)

korvel_install_optional() {
  local missing=()
  for pkg in "${OPTIONAL_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing optional: ${missing[*]}"
    apt-get update -qq || true
    for pkg in "${missing[@]}"; do
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$pkg" ||
        echo "Could not install $pkg; the checks that need it are skipped" >&2
    done
  else
    echo "Optional packages missing (their checks are skipped): ${missing[*]}" >&2
  fi
  return 0
}

korvel_build() {
  local jobs
  jobs="$(nproc 2>/dev/null || echo 2)"
  if [ ! -f "$KORVEL_BUILD/build.ninja" ]; then
    cmake -S "$KORVEL_ROOT" -B "$KORVEL_BUILD" -G Ninja \
      -DMLIR_DIR="$(llvm-config-22 --prefix 2>/dev/null || echo /usr/lib/llvm-22)/lib/cmake/mlir" \
      ${KORVEL_CMAKE_ARGS:-}
  fi
  cmake --build "$KORVEL_BUILD" -j "$jobs"
}
