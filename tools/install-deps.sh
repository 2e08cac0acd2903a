#!/usr/bin/env bash
# Installs the Debian packages listed in tools/packages.txt that are missing.
# apt-get update runs only when something has to be installed. Then makes the French and
# German locales the tests of number formats need (a decimal comma) when they are missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
missing=()
while read -r pkg; do
  pkg=${pkg%%#*}
  pkg=${pkg//[[:space:]]/}
  [ -n "$pkg" ] || continue
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done < "$here/packages.txt"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
locales_missing=()
for locale in fr_FR de_DE; do
  if ! locale -a 2>/dev/null | grep -qix "$locale.utf-\?8"; then locales_missing+=("$locale.UTF-8"); fi
done
if [ ${#locales_missing[@]} -gt 0 ]; then
  echo "Generating locales: ${locales_missing[*]}"
  for locale in "${locales_missing[@]}"; do
    "${sudo_cmd[@]}" sed -i "s/^# *\($locale UTF-8\)/\1/" /etc/locale.gen
    grep -qx "$locale UTF-8" /etc/locale.gen || echo "$locale UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  done
  "${sudo_cmd[@]}" locale-gen
fi
