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
    if ((${#missing[@]} == 0)); then
        return
    fi
    local sudo=
    if ((EUID != 0)); then
        command -v sudo >/dev/null || cannot_install "this user is not root, and there is no sudo" "${missing[@]}"
        sudo=sudo
    fi
    echo "Installing ${missing[*]}"
    $sudo apt-get update || cannot_install "${sudo:+sudo or }apt-get update failed" "${missing[@]}"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" ||
        cannot_install "${sudo:+sudo or }apt-get install failed" "${missing[@]}"
}

# cannot_install REASON PACKAGE...: says what to run instead, and stops. A user who is not root asks an administrator
# for the packages, rather than running this as root: that would leave root's files in build/.
cannot_install() {
    local reason=$1 again=$0 who='Run this' sudo= yourself=
    shift
    [[ $again == */* ]] || again='the same command'
    if ((EUID != 0)); then
        who='Ask an administrator of this machine to run this'
        command -v sudo >/dev/null && sudo='sudo '
        yourself=' as yourself'
    fi
    cat >&2 <<EOF
Kivo needs Debian packages that are missing, and cannot install them: $reason.
$who:
    ${sudo}apt-get update && ${sudo}apt-get install --no-install-recommends $*
Then run $again again$yourself.
EOF
    exit 1
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
