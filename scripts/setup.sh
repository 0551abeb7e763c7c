#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  qt6-base-dev libqt6svg6-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev  # the JSON beam files are parsed by its SAX parser
  clang clang-tidy libclang-rt-14-dev
  zlib1g-dev fonts-dejavu-core xvfb xauth
  dbus-daemon  # a private session bus for the automation tests
  desktop-file-utils appstream shared-mime-info  # the install test validates what it installs
  python3-dev pybind11-dev python3-pytest python3-numpy  # the Python module and its tests
  python3-sympy  # the Python benchmark compares with its symbolic beam solver
  poppler-utils  # the report tests read the PDF back as text (pdftotext) and pages (pdftoppm)
)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
