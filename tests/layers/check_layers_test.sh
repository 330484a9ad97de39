#!/usr/bin/env bash
# The layer check on small planted trees: it passes includes that go down, and fails, naming
# the include, on one that goes up or sideways to a neighbour of the same level.
set -uo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failures=0

plant() {  # plant FILE INCLUDED: FILE includes "INCLUDED"
  mkdir -p "$(dirname "$tree/$1")"
  printf '#include "%s"\n' "$2" >>"$tree/$1"
}
expect() {  # expect pass|fail WHAT [TEXT the report must hold]
  local output status
  output=$("$check" "$tree" 2>&1); status=$?
  if { [ "$1" = pass ] && [ $status -ne 0 ]; } || { [ "$1" = fail ] && [ $status -eq 0 ]; } ||
     { [ -n "${3:-}" ] && [[ "$output" != *"$3"* ]]; }; then
    printf 'FAILED: %s (exit %d)\n%s\n' "$2" $status "$output"
    failures=$((failures + 1))
  fi
}

plant app/shell.cpp "smartbutton/smart_button.h"
plant smartbutton/smart_button.h "gui/gui.h"
plant mods/mod_reading.cpp "texture/dds_header.h"
plant mods/mod_reading.cpp "mods/mod_page.h"
plant tools/inspect/main.cpp "modcheck/archive_check.h"
plant modcheck/archive_check.cpp "mods/mod_reading.h"
plant tests/app/shell_test.cpp "app/shell.h"
plant gui/gui.cpp "Qt/qwidget.h"
expect pass "includes that go down"

plant smartbutton/smart_button.h "app/gui/gui.h"
expect fail "an include from the folder above" 'smartbutton/smart_button.h:2: smartbutton/ includes from app/'

rm -rf "$tree"/*
plant mods/archive_extraction.cpp "tools/dds_converter/dds_header.h"
expect fail "a library that includes from a program's folder" '#include "tools/dds_converter/dds_header.h"'

rm -rf "$tree"/*
plant mods/mod_reading.cpp "modcheck/problem.h"
expect fail "the mods library that includes from the check above it" 'mods/ includes from modcheck/'

rm -rf "$tree"/*
plant zip/zip_reader.cpp "xml/xml_file.h"
expect fail "an include from a neighbour of the same level" 'zip/ includes from xml/'

exit $failures
