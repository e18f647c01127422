#!/usr/bin/env bash
# Installs the page's npm packages into web/node_modules, exactly as
# web/package-lock.json pins them, when they are missing or older than the
# lock file: fflate, the zip library the page ships, and puppeteer-core,
# which drives Debian's Chromium in the tests and downloads no browser.
set -eu
cd "$(dirname "$0")/../web"

installed=node_modules/.package-lock.json
[ -f "$installed" ] && [ "$installed" -nt package-lock.json ] && exit 0
command -v npm >/dev/null || { echo "web: npm is missing; install it with scripts/setup.sh web (as root)" >&2; exit 1; }
echo "web: installing the page's npm packages (web/package-lock.json)"
npm ci --no-audit --no-fund --loglevel=error
