# Sourced by ./run and ./run-tests: installs what is missing, then builds and bakes.

project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
read -r -d '' -a packages < <(sed 's/#.*//' "$project/packages.txt") || true

is_debian_12() {
    [ -r /etc/os-release ] && (. /etc/os-release && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ])
}

install_missing_packages() {
    local installed missing=() as_root=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
    for package in "${packages[@]}"; do
        [[ $installed$'\n' == *"installed $package"$'\n'* && $installed$'\n' != *"-installed $package"$'\n'* ]] ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

name_packages() {
    is_debian_12 && return
    echo "This is not Debian 12, so nothing was installed. Bramlecote needs your system's versions of:" >&2
    echo "${packages[*]}" | fold -s >&2
}

# build PRESET FOLDER TARGET...
build() {
    local preset=$1 folder=$project/$2 strict=${WARNINGS_ARE_ERRORS:-OFF}
    shift 2
    if is_debian_12; then install_missing_packages; fi
    if [ ! -f "$folder/build.ninja" ] || ! grep -q "^CMAKE_COMPILE_WARNING_AS_ERROR.*=$strict$" "$folder/CMakeCache.txt"; then
        cmake -S "$project" --preset "$preset" -DCMAKE_COMPILE_WARNING_AS_ERROR="$strict" || { name_packages; exit 1; }
    fi
    cmake --build "$folder" --target "$@" || { name_packages; exit 1; }
}
