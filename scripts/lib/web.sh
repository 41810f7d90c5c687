# Shared by scripts/web, scripts/web-test and scripts/tour: the browser
# build, its driver, and the page's server. Sourced after common.sh, never run.

# Installs what the browser build and its tests need (scripts/setup's web
# tools) and the npm driver (tests/web, from its lock file) when it is
# missing or older than the lock.
web_prepare() {
  BUNSTACK_WEB_TOOLS=1 bash scripts/setup none
  if [ ! -f tests/web/node_modules/.package-lock.json ] ||
     [ tests/web/package-lock.json -nt tests/web/node_modules/.package-lock.json ]; then
    (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
  fi
}

# Builds the page into build/web (the native tools in build/default make its assets).
web_build() {
  build_preset web bunstack bunstack_page_icons
}

# Serves build/web on 127.0.0.1 and sets WEB_URL and WEB_SERVER_PID:
# web_serve [PORT]   (none: a free port)
web_serve() {
  local log
  log=$(mktemp)
  python3 scripts/lib/serve_page.py build/web "${1:-0}" >"$log" 2>&1 &
  WEB_SERVER_PID=$!
  for _ in $(seq 100); do
    WEB_URL=$(sed -n 's/^serving //p' "$log")
    [ -n "$WEB_URL" ] && { rm -f "$log"; return 0; }
    kill -0 "$WEB_SERVER_PID" 2>/dev/null || break
    sleep 0.05
  done
  cat "$log" >&2
  rm -f "$log"
  echo "the page's server did not start" >&2
  return 1
}

web_stop() {
  if [ -n "${WEB_SERVER_PID:-}" ]; then
    kill "$WEB_SERVER_PID" 2>/dev/null || true
    wait "$WEB_SERVER_PID" 2>/dev/null || true
  fi
  WEB_SERVER_PID=
}
