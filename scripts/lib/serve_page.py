#!/usr/bin/env python3
"""Serves the browser build's folder on 127.0.0.1, as python's http.server
does, with the headers that make the page cross-origin isolated (the
browser's clock then reads to 5 us instead of 100 us, which the run report's
frame times need) and tell the browser to check for a newer build on reload.

    serve_page.py DIR [PORT]     (PORT 0 or none: a free one)

Prints "serving http://127.0.0.1:PORT/" once it listens.
"""
import functools
import http.server
import sys


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
    }

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        pass  # one line per file would bury the game's own output


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: serve_page.py DIR [PORT]")
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 0
    handler = functools.partial(PageHandler, directory=sys.argv[1])
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"serving http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
