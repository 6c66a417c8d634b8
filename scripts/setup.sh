# Shared by ./play, ./test and scripts/bench. Source it from the top of the repository.

# Installs the packages of scripts/packages.txt that are missing.
install_packages() {
    local wanted missing=() package
    wanted=$(grep -Ev '^(#|$)' scripts/packages.txt)

    if ! grep -qs '^VERSION_CODENAME=bookworm' /etc/os-release; then
        if ! command -v clang++-19 >/dev/null; then
            echo "This is not Debian 12. Please install your system's counterparts of:" $wanted >&2
            exit 1
        fi
        return
    fi

    for package in $wanted; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    if ((${#missing[@]})); then
        echo "Installing ${missing[*]}"
        local sudo=
        ((EUID == 0)) || sudo=sudo
        $sudo apt-get update -qq
        $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
