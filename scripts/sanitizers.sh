# Sourced by the scripts that run sanitized programs: every report is a failure, leaks included,
# and the child processes the tests start inherit the same settings.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1 halt_on_error=1 strict_init_order=1 check_initialization_order=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1 halt_on_error=1}"

# LeakSanitizer's suppressions. Only a leak that a system library makes of its own, which our
# code cannot free, may be listed, each with the reason; never a leak through our code.
lsan_suppressions() {
  cat <<'SUPP'
SUPP
}
supp="${TMPDIR:-/tmp}/vestro-lsan-$(id -u).supp"
lsan_suppressions >"$supp.$$" && mv -f "$supp.$$" "$supp"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$supp print_suppressions=0}"
