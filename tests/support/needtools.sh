# Sourced by the shell tests that need tools from outside the build.
#
# need_tools TEST SETUP_ARGUMENT TOOL...: returns when every TOOL is a command
# (or, written PYTHON:MODULE, a module that PYTHON imports); else names the
# missing ones and ends the test as skipped (status 77), except in CI
# (CI=true), which installs them, where a missing tool fails the test.
need_tools() {
  local test=$1 setup=$2 tool
  shift 2
  local missing=()
  for tool in "$@"; do
    if [[ "$tool" == *:* ]]; then
      "${tool%%:*}" -c "import ${tool#*:}" >/dev/null 2>&1 || missing+=("$tool")
    else
      command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    fi
  done
  ((${#missing[@]} == 0)) && return 0
  echo "$test: missing ${missing[*]}: run 'bash scripts/setup.sh${setup:+ $setup}'" >&2
  [[ "${CI:-}" == true ]] && exit 1
  exit 77
}
