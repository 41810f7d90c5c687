#!/usr/bin/env python3
"""The browser build's download: every file the page loads, its size and
its size gzip-compressed (level 9, as a server would send it).

    page_size.py DIR [--json FILE]
"""
import gzip
import json
import pathlib
import sys

# What a player's browser fetches: the page, its style, script, manifest and
# icons, and the game's module.
FILES = ["index.html", "page.css", "page.js", "manifest.webmanifest",
         "icon-32.png", "icon-180.png", "icon-192.png", "icon-512.png",
         "bunstack.js", "bunstack.wasm", "bunstack.data"]


def main():
    args = sys.argv[1:]
    if not args:
        sys.exit("usage: page_size.py DIR [--json FILE]")
    folder = pathlib.Path(args[0])
    rows = []
    for name in FILES:
        data = (folder / name).read_bytes()
        rows.append((name, len(data), len(gzip.compress(data, 9))))
    total = sum(r[1] for r in rows)
    packed = sum(r[2] for r in rows)
    for name, size, zipped in rows:
        print(f"   {name:<22} {size / 1024:9.1f} KiB  {zipped / 1024:9.1f} KiB gzipped")
    print(f"   {'all':<22} {total / 1048576:9.2f} MiB  {packed / 1048576:9.2f} MiB gzipped")
    if "--json" in args:
        out = {"files": {n: {"bytes": s, "gzip_bytes": z} for n, s, z in rows},
               "bytes": total, "gzip_bytes": packed}
        pathlib.Path(args[args.index("--json") + 1]).write_text(json.dumps(out, indent=2) + "\n")


if __name__ == "__main__":
    main()
