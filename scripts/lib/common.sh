# Shared by the quality scripts (soak, crash-test, fuzz, tour, bench): progress
# lines, the build of one preset, and reading JSON and /proc figures.
# Sourced, never run.

step() { printf '\n== %s\n' "$*"; }
note() { printf '   %s\n' "$*"; }

# Jobs for the builds: every processor unless BUNSTACK_JOBS says otherwise.
build_jobs() { echo "${BUNSTACK_JOBS:-$(nproc 2>/dev/null || echo 4)}"; }

# Builds targets of a configured tree; on failure shows the end of the
# compiler's output and returns non-zero: build_tree DIR TARGET...
build_tree() {
  local dir=$1; shift
  local args=() log
  for t in "$@"; do args+=(--target "$t"); done
  log=$(mktemp)
  if ! cmake --build "$dir" -j"$(build_jobs)" "${args[@]}" >"$log" 2>&1; then
    grep -Ev '^\[[0-9]+/[0-9]+\] ' "$log" | tail -n 40
    rm -f "$log"
    echo "build of ${*:-everything} in $dir failed" >&2
    return 1
  fi
  rm -f "$log"
}

# Configures (once) and builds targets of a preset: build_preset PRESET TARGET...
build_preset() {
  local preset=$1; shift
  if [ ! -f "build/$preset/build.ninja" ]; then cmake --preset "$preset" >/dev/null; fi
  build_tree "build/$preset" "$@"
}

# Prints a member of a JSON file, or "null": json_member FILE MEMBER
json_member() {
  python3 -c 'import json,sys
try: d=json.load(open(sys.argv[1]))
except Exception: print("null"); sys.exit()
v=d.get(sys.argv[2])
print(json.dumps(v) if v is not None else "null")' "$1" "$2"
}

# A process's resident and peak resident memory in KiB; nothing, and success,
# once it has gone (it may go between two reads, and callers run under set -e).
rss_kib() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status" 2>/dev/null || true; }
peak_rss_kib() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status" 2>/dev/null || true; }

# A seed from the kernel's randomness, so every run plays something new.
fresh_seed() { od -An -N4 -tu4 /dev/urandom | tr -d ' '; }

# Lines of a log that show a fault: sanitizer reports, escaped or logged
# exceptions, logged errors (a caught exception is logged as "[error] ...
# failed: <what>"), assertion failures.
fault_lines() {
  grep -aniE 'AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|runtime error:|exception|^\[error\]|Assertion .* failed|terminate called|Segmentation fault' "$1" || true
}

# Seconds since the epoch with a fraction.
now_s() { date +%s.%N; }
elapsed_s() { awk -v a="$1" -v b="$(now_s)" 'BEGIN { printf "%.1f", b - a }'; }
