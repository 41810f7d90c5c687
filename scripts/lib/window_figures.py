#!/usr/bin/env python3
"""The window figures of scripts/bench: under a private Xvfb server, the lobby in
a 450x800 window for SECONDS, beside the bare SDL2 floor program in the same
server, once with SDL's default renderer and once with
SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0. For each program:
its CPU share of one core and the X server's over the measured stretch (after
a settling time), frames per second, and peak resident memory (VmHWM). Then
the game with its window unmapped (hidden), and the time to its first drawn
frame. Writes OUT/window.json and prints one line per run.

  window_figures.py --game BIN --floor BIN --out DIR [--seconds 30] [--settle 5]
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
import time

TICKS = os.sysconf("SC_CLK_TCK")
RENDERERS = {
    "default": {},
    "software": {"SDL_RENDER_DRIVER": "software", "SDL_FRAMEBUFFER_ACCELERATION": "0"},
}


def cpu_ticks(pid):
    """utime + stime of every thread of a process, or None once it is gone."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])
    except (OSError, IndexError, ValueError):
        return None


def peak_kib(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def start_xvfb():
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    display = xvfb.stdout.readline().strip()
    if not display:
        sys.exit("window figures: Xvfb did not start")
    return xvfb, ":" + display


def measure(cmd, env, xvfb_pid, settle, seconds, limit, during=None):
    """Runs cmd; samples CPU (its own and the X server's) from settle to
    settle + seconds and its peak RSS; `during(pid)` runs at the start of the
    measured stretch. Returns (figures, stdout)."""
    out = tempfile.TemporaryFile(mode="w+")
    proc = subprocess.Popen(cmd, env=env, stdout=out, stderr=subprocess.STDOUT)
    started = time.monotonic()
    marks = {}
    peak = 0
    while proc.poll() is None:
        elapsed = time.monotonic() - started
        if "begin" not in marks and elapsed >= settle:
            if during:
                during(proc.pid)
            marks["begin"] = (time.monotonic(), cpu_ticks(proc.pid), cpu_ticks(xvfb_pid))
        if "begin" in marks and "end" not in marks and elapsed >= settle + seconds:
            marks["end"] = (time.monotonic(), cpu_ticks(proc.pid), cpu_ticks(xvfb_pid))
        peak = max(peak, peak_kib(proc.pid) or 0)
        if elapsed > limit:
            proc.kill()
        time.sleep(0.05)
    out.seek(0)
    text = out.read()
    if proc.returncode != 0:
        sys.exit(f"window figures: {' '.join(cmd)} exited {proc.returncode}:\n{text[-2000:]}")
    if "end" not in marks or None in marks["begin"] + marks["end"]:
        sys.exit(f"window figures: {' '.join(cmd)} ended before its {settle + seconds} s")
    (t0, p0, x0), (t1, p1, x1) = marks["begin"], marks["end"]
    wall = t1 - t0
    figures = {"cpu_percent": round(100.0 * (p1 - p0) / TICKS / wall, 1),
               "x_server_cpu_percent": round(100.0 * (x1 - x0) / TICKS / wall, 1),
               "peak_rss_mib": round(peak / 1024.0, 1)}
    return figures, text


def shown_command(env, cmd):
    """The command as a shell would repeat it, with the SDL settings it ran under."""
    return " ".join([f"{k}={v}" for k, v in env.items() if k.startswith("SDL_")] + cmd)


def game_command(game, data, report, game_seconds):
    return [game, "--window", "450x800", "--seed", "20261223", "--data-dir", data,
            "--max-game-seconds", str(game_seconds), "--report", report]


def run_game(args, env, xvfb_pid, name, settle, seconds, during=None):
    data = tempfile.mkdtemp(prefix="bunstack-window-")
    report = os.path.join(args.out, f"window_{name}_report.json")
    cmd = game_command(args.game, data, report, settle + seconds + 1)
    figures, log = measure(cmd, env, xvfb_pid, settle, seconds, 4 * (settle + seconds) + 30, during)
    with open(os.path.join(args.out, f"window_{name}.log"), "w") as f:
        f.write(log)
    r = json.load(open(report))
    figures["frames_per_second"] = round(r["frames"] / r["wall_seconds"], 1)
    for member in ("first_frame_ms", "first_lobby_frame_ms", "render_us_p50"):
        figures[member] = r.get(member)
    music = [load for load in r.get("sound_loads", []) if load["file"] == "BGM.wav"]
    figures["music"] = music[0] if music else None
    figures["command"] = shown_command(env, cmd)
    return figures


def run_floor(args, env, xvfb_pid, settle, seconds):
    cmd = [args.floor, str(settle + seconds + 1), "450x800"]
    figures, text = measure(cmd, env, xvfb_pid, settle, seconds, 2 * (settle + seconds) + 30)
    figures["frames_per_second"] = json.loads(text.strip().splitlines()[-1])["frames_per_second"]
    figures["command"] = shown_command(env, cmd)
    return figures


def unmapper(env):
    """Hides the game's window the way a minimised or hidden window looks to it."""
    def unmap(pid):
        found = subprocess.run(["xdotool", "search", "--sync", "--pid", str(pid)], env=env, capture_output=True,
                               text=True, timeout=20)
        windows = found.stdout.split()
        if not windows:
            sys.exit(f"window figures: xdotool found no window of process {pid}")
        for window in windows:
            subprocess.run(["xdotool", "windowunmap", window], env=env, check=True)
    return unmap


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--floor", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--seconds", type=float, default=30.0)
    parser.add_argument("--settle", type=float, default=5.0)
    args = parser.parse_args()

    xvfb, display = start_xvfb()
    results = {"seconds": args.seconds, "settle": args.settle, "display": display}
    try:
        base = dict(os.environ, DISPLAY=display)
        base.pop("SDL_RENDER_DRIVER", None)
        base.pop("SDL_FRAMEBUFFER_ACCELERATION", None)
        # A machine without speakers would run the game silent; the dummy
        # driver keeps the mixer (and the music stream) working as on a real one.
        game_env = dict(base, SDL_AUDIODRIVER="dummy")
        for name, hints in RENDERERS.items():
            floor = run_floor(args, dict(base, **hints), xvfb.pid, args.settle, args.seconds)
            print(f"   floor {name}: {floor['cpu_percent']} % CPU (+{floor['x_server_cpu_percent']} % X), "
                  f"{floor['frames_per_second']} fps, {floor['peak_rss_mib']} MiB", flush=True)
            game = run_game(args, dict(game_env, **hints), xvfb.pid, name, args.settle, args.seconds)
            print(f"   game  {name}: {game['cpu_percent']} % CPU (+{game['x_server_cpu_percent']} % X), "
                  f"{game['frames_per_second']} fps, {game['peak_rss_mib']} MiB, "
                  f"first frame {game['first_frame_ms']} ms", flush=True)
            results[name] = {"floor": floor, "game": game}
        hidden_seconds = min(10.0, args.seconds)
        hidden = run_game(args, game_env, xvfb.pid, "hidden", args.settle, hidden_seconds, unmapper(base))
        print(f"   game hidden: {hidden['cpu_percent']} % CPU (+{hidden['x_server_cpu_percent']} % X)", flush=True)
        results["hidden"] = hidden
    finally:
        xvfb.terminate()
        xvfb.wait()
    with open(os.path.join(args.out, "window.json"), "w") as f:
        json.dump(results, f, indent=2)


if __name__ == "__main__":
    main()
