#!/usr/bin/env bash
# Installs, by Debian package name, whatever the build and the tests need and
# this machine lacks. Safe to run again: it installs nothing when all is there.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libgtest-dev libbenchmark-dev libicu-dev libcli11-dev libcsv-dev libtbb-dev libxxhash-dev
  libdjvulibre-dev libpoppler-qt6-dev libqpdf-dev libseccomp-dev libfontconfig-dev libtesseract-dev
  qt6-image-formats-plugins djvulibre-bin libtiff-tools
  poppler-utils poppler-data
  tesseract-ocr tesseract-ocr-eng tesseract-ocr-rus tesseract-ocr-ukr tesseract-ocr-deu
  fonts-liberation
  clang libclang-rt-dev
  dpkg-dev debhelper file appstream desktop-file-utils lintian autopkgtest
  xvfb python3 python3-xlib icewm xdotool
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
  fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
