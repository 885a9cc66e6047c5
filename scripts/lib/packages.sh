# Sourced by the scripts: installs the Debian packages that are missing.

build_packages=(g++-mingw-w64-x86-64-posix cmake ninja-build wine wine64 xvfb xauth fonts-liberation fonts-wine)
cobol_packages=(gcc gnucobol3 libcob4-dev wine64-tools libwine-dev)
visit_packages=(imagemagick xdotool openbox)
test_packages=(g++ googletest clang-format)
fuzz_packages=(clang libclang-rt-14-dev cmake ninja-build googletest)
tidy_packages=(clang-tidy)

install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *"ok installed" ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "== Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}
