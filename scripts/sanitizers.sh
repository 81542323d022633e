# Sourced by the scripts that run sanitized programs: every report is a failure, leaks included,
# and the child processes the tests start inherit the same settings.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1 halt_on_error=1 strict_init_order=1 check_initialization_order=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1 halt_on_error=1}"

# LeakSanitizer's suppressions. Only a leak that a system library makes of its own, which our
# code cannot free, may be listed, each with the reason; never a leak through our code. None is
# needed today. The one system leak we know of is the graphics stack's: Mesa's EGL/GLX drivers
# and the D-Bus client that SDL starts with its video keep allocations for the life of the
# process, and SDL unloads those drivers at exit, so their frames show as "<unknown module>"
# that no line here could match. The few SDL calls that set them up, swap and tear them down run
# inside engine::SystemLibrarySetUp (engine/core/SystemLibrarySetUp.h), which has LeakSanitizer
# leave what is allocated within alone: window start and stop, renderer creation and
# destruction, the present, the audio start, and the display probe in app/main.cpp. Nothing of ours is allocated
# inside one.
lsan_suppressions() {
  cat <<'SUPP'
SUPP
}
supp="${TMPDIR:-/tmp}/vestro-lsan-$(id -u).supp"
lsan_suppressions >"$supp.$$" && mv -f "$supp.$$" "$supp"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$supp print_suppressions=0}"
