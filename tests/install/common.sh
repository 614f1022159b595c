# Shared by the install tests. Sourced, not run.
set -euo pipefail
failures=0
pass() { echo "ok: $*"; }
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
check() { # check DESCRIPTION COMMAND...
    local what=$1; shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}
finish() {
    if [ "$failures" -ne 0 ]; then echo "$failures check(s) failed"; exit 1; fi
    echo "all checks passed"
}
# Installs the build folder into a fresh staging folder that every user may enter, as /usr would be.
install_into() { # install_into BUILD DESTDIR
    mkdir -p "$2" && chmod 755 "$2"
    DESTDIR="$2" cmake --install "$1" --prefix /usr >/dev/null
}
