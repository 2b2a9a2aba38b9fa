#!/usr/bin/env python3
"""Peak memory of the game, headless and in a window, with and without the save key's derivation.

  memory_bench.py BUILD_DIR [--runs N] [--frames N] [--no-window]

Each run is the game's own process, with peak_log preloaded: it notes the peak resident memory
(VmHWM) around each Argon2id derivation of the save's key and sets the peak back after it, so
that a run gives the peak with the derivation and the peak of everything else. Runs:
  - headless, the heavy farm's save: splash, menu, into the farm, FRAMES frames there;
  - headless, the heavy farm entered, left for the menu's farm list and entered again;
  - headless, a first start with no save: splash and menu, 300 frames;
  - in a window (on $DISPLAY, else a Xvfb of its own), the heavy farm's run again, paired with
    an SDL window alone (window_baseline) of the same size, whose peak is its ru_maxrss.
Figures are medians over the runs; the load average is printed with them.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from heavy_farm_runs import ENTER, HeavyFarmRuns  # noqa: E402

MIB = 1024.0


def run(cmd, env, work):
    """Runs cmd to its end; returns its peak log, presents and ru_maxrss (MiB)."""
    peak_log = os.path.join(work, "peak.log")
    present_log = os.path.join(work, "presents.log")
    for f in (peak_log, present_log):
        if os.path.exists(f):
            os.remove(f)
    env = dict(env, SKYACRE_PEAK_LOG=peak_log, SKYACRE_PRESENT_LOG=present_log)
    began = time.monotonic_ns()
    with tempfile.TemporaryFile() as out:
        child = subprocess.Popen(cmd, env=env, stdout=out, stderr=subprocess.STDOUT)
        _, status, usage = os.wait4(child.pid, 0)
        out.seek(0)
        output = out.read().decode(errors="replace")
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{cmd[0]} failed ({status}): {output[-2000:]}")
    derivations, end_peak = [], None
    if os.path.exists(peak_log):
        with open(peak_log) as f:
            for line in f:
                words = line.split()
                if words[0] == "derivation":
                    derivations.append([int(w) for w in words[1:]])
                elif words[0] == "end":
                    end_peak = int(words[2])
    presents, size = [], None
    if os.path.exists(present_log):
        with open(present_log) as f:
            for line in f:
                words = line.split()
                if words[0] == "size":
                    size = (words[1], words[2])
                else:
                    presents.append(int(words[0]))
    return {"began": began, "derivations": derivations, "end_peak": end_peak,
            "presents": presents, "size": size, "maxrss": usage.ru_maxrss / MIB,
            "output": output}


def figures(r):
    """Peak with the derivation, peak of everything else, resident at the derivation's start (MiB),
    the derivation's start and length (ms from the process's start), the first present (ms)."""
    d = r["derivations"]
    others = [r["end_peak"]] + [x[3] for x in d] + [x[5] for x in d]
    alone = max(others) / MIB
    total = max([r["end_peak"]] + [x[4] for x in d]) / MIB
    resident = d[0][2] / MIB if d else None
    start = (d[0][0] - r["began"]) / 1e6 if d else None
    length = (d[0][1] - d[0][0]) / 1e6 if d else None
    first = (r["presents"][0] - r["began"]) / 1e6 if r["presents"] else None
    return {"peak": total, "else": alone, "resident": resident, "start": start,
            "length": length, "count": len(d), "first": first}


def med(rows, key):
    values = [row[key] for row in rows if row[key] is not None]
    return statistics.median(values) if values else float("nan")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--frames", type=int, default=120)
    parser.add_argument("--no-window", action="store_true")
    args = parser.parse_args()
    preload = " ".join(os.path.join(os.path.abspath(args.build), "bench", lib)
                       for lib in ("libpeak_log.so", "libpresent_log.so"))
    with HeavyFarmRuns(args.build, "memory", args.frames, window=not args.no_window,
                       LD_PRELOAD=preload) as runs:
        env, work, script, baseline = runs.env, runs.work, runs.enter, runs.baseline
        twice = runs.script("twice", f"{ENTER}tap-node FloatingButton\nwait 0.5\n"
                            "tap-node SettingButton\nwait 0.5\ntap-node FarmListButton\nwait 2\n"
                            "tap-node EnterButton\nwait 4\n"
                            f"expect-node TileMapLevel\nframes {args.frames}\n")
        cache = runs.path("cache")

        def game_cmd(data, *more):
            return runs.game_cmd(data, cache, *more)

        fresh = runs.fresh

        # Fills the pictures' cache, as a player's earlier run would.
        run(game_cmd(fresh("data"), "--headless", "--script", script), env, work)

        headless, again, no_save, window, alone = [], [], [], [], []
        for i in range(args.runs):
            headless.append(figures(run(game_cmd(fresh("data"), "--headless", "--script", script),
                                        env, work)))
            r = run(game_cmd(fresh("data"), "--headless", "--script", twice), env, work)
            if r["output"].count("Entering farm") != 2:
                sys.exit("the farm was not entered twice: " + r["output"][-2000:])
            again.append(figures(r))
            no_save.append(figures(run(game_cmd(runs.empty("no-save"), "--headless", "--frames",
                                                "300"), env, work)))
            line = (f"run {i + 1}: headless {headless[-1]['peak']:.1f} MiB "
                    f"({headless[-1]['else']:.1f} without the key), entered twice "
                    f"{again[-1]['peak']:.1f} MiB ({again[-1]['else']:.1f}), no save "
                    f"{no_save[-1]['peak']:.1f} MiB")
            if not args.no_window:
                r = run(game_cmd(fresh("data"), "--script", script), env, work)
                window.append(figures(r))
                base = run([baseline, r["size"][0], r["size"][1], "0"], env, work)
                alone.append({"peak": base["maxrss"]})
                line += (f"; window {window[-1]['peak']:.1f} MiB ({window[-1]['else']:.1f} "
                         f"without the key), SDL window alone {alone[-1]['peak']:.1f} MiB")
            print(line, flush=True)

        load = os.getloadavg()
        print(f"{args.runs} runs, medians; load average {load[0]:.2f} {load[1]:.2f} {load[2]:.2f}")
        goal = 64e6 / 2**20
        for name, rows in (("headless, heavy save", headless),
                           ("headless, heavy save, the farm entered twice", again),
                           ("headless, no save", no_save)):
            print(f"  {name}: peak {med(rows, 'peak'):.1f} MiB with the key's derivation, "
                  f"{med(rows, 'else'):.1f} MiB of everything else (goal < {goal:.1f} MiB); "
                  f"{med(rows, 'count'):.0f} derivation(s)"
                  + (f", the first {med(rows, 'start'):.0f} ms after the start for "
                     f"{med(rows, 'length'):.0f} ms with {med(rows, 'resident'):.1f} MiB resident"
                     if med(rows, 'count') > 0 else ""))
        if window:
            base = med(alone, "peak")
            print(f"  window, heavy save: peak {med(window, 'peak'):.1f} MiB with the key's "
                  f"derivation, {med(window, 'else'):.1f} MiB of everything else, against "
                  f"{base:.1f} MiB for an SDL window alone (goal <= {base + 40e6 / 2**20:.1f} "
                  f"MiB); the derivation {med(window, 'start'):.0f} ms after the start for "
                  f"{med(window, 'length'):.0f} ms with {med(window, 'resident'):.1f} MiB "
                  f"resident, the first frame at {med(window, 'first'):.0f} ms")


if __name__ == "__main__":
    main()
