#!/usr/bin/env python3
"""The game in a window against plain SDL, on one display (Xvfb where DISPLAY is not set).

  window_bench.py BUILD_DIR [--runs N] [--frames N]

Each figure comes from pairs of runs, the game's and the baseline's in turn, and is given as the
median over the pairs (the ratio is taken pair by pair). Times are those of SDL_RenderPresent,
noted by the preloaded present_log library; peak memory is each process's own (ru_maxrss).
  - the heavy farm, focused: CPU per frame and frames a second over the last FRAMES frames of a
    run through the menu into the farm, against window_baseline replaying the same frame's
    picture copies in a window of the same size;
  - start to first frame, warm (the picture cache as a run left it) and empty, against an SDL
    window alone;
  - peak memory of that run in a window, against the SDL window alone (ru_maxrss covers the
    largest of the game and its children; memory_bench.py tells the key's derivation apart and
    measures the headless runs);
  - the longest frame of the game's run, from its first present through the farm's entry (and,
    apart, over the measured frames on the farm).
"""
import argparse
import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from heavy_farm_runs import HeavyFarmRuns  # noqa: E402

def run(cmd, env, log):
    """Runs cmd to its end; returns (presents, size, peak MiB, seconds to first present)."""
    if os.path.exists(log):
        os.remove(log)
    began = time.monotonic_ns()
    with tempfile.TemporaryFile() as out:
        child = subprocess.Popen(cmd, env=env, stdout=out, stderr=subprocess.STDOUT)
        _, status, usage = os.wait4(child.pid, 0)
        child.returncode = os.waitstatus_to_exitcode(status)
        out.seek(0)
        output = out.read().decode(errors="replace")
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{cmd[0]} failed ({status}): {output[-2000:]}")
    presents, size = [], None
    if os.path.exists(log):
        with open(log) as f:
            for line in f:
                words = line.split()
                if words[0] == "size":
                    size = (words[1], words[2])
                else:
                    presents.append((int(words[0]), int(words[1])))
    first = (presents[0][0] - began) / 1e6 if presents else None
    return presents, size, usage.ru_maxrss / 1024.0, first


def steady(presents, frames):
    """CPU ms per frame and frames a second over the last `frames` presents."""
    last, first = presents[-1], presents[-1 - frames]
    cpu_ms = (last[1] - first[1]) / 1e6 / frames
    fps = frames / ((last[0] - first[0]) / 1e9)
    return cpu_ms, fps


def longest_frame(presents):
    gaps = [(b[0] - a[0]) / 1e6 for a, b in zip(presents, presents[1:])]
    return max(gaps), gaps.index(max(gaps)) + 1


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--frames", type=int, default=600)
    args = parser.parse_args()
    preload = os.path.join(os.path.abspath(args.build), "bench", "libpresent_log.so")
    with HeavyFarmRuns(args.build, "window", args.frames, LD_PRELOAD=preload) as runs:
        env, log = runs.env, runs.path("presents.log")
        env["SKYACRE_PRESENT_LOG"] = log
        script, warm_cache, baseline = runs.enter, runs.path("warm-cache"), runs.baseline
        game_cmd, fresh = runs.game_cmd, runs.fresh

        # Fills the warm cache, as a player's earlier run would.
        run(game_cmd(fresh("data"), warm_cache, "--script", script), env, log)

        rows = {k: [] for k in ("game_cpu", "game_fps", "base_cpu", "base_fps", "ratio",
                                "game_peak", "window_alone_peak", "longest", "longest_steady",
                                "start_warm", "start_empty", "start_alone")}
        for i in range(args.runs):
            presents, size, peak, _ = run(game_cmd(fresh("data"), warm_cache, "--script", script),
                                          env, log)
            cpu, fps = steady(presents, args.frames)
            # From the first present through the farm's entry and the settling after it.
            longest, at = longest_frame(presents[:-args.frames])
            rows["longest_steady"].append(longest_frame(presents[-args.frames - 1:])[0])
            rows["game_cpu"].append(cpu)
            rows["game_fps"].append(fps)
            rows["game_peak"].append(peak)
            rows["longest"].append(longest)
            base, _, _, _ = run([baseline, size[0], size[1], str(args.frames + 1)], env, log)
            bcpu, bfps = steady(base, args.frames)
            rows["base_cpu"].append(bcpu)
            rows["base_fps"].append(bfps)
            rows["ratio"].append(cpu / bcpu)
            _, _, alone_peak, alone_first = run([baseline, size[0], size[1], "0"], env, log)
            rows["window_alone_peak"].append(alone_peak)
            rows["start_alone"].append(alone_first)
            _, _, _, first = run(game_cmd(fresh("data"), warm_cache, "--frames", "1"), env, log)
            rows["start_warm"].append(first)
            _, _, _, first = run(game_cmd(fresh("data"), runs.empty("empty-cache"), "--frames",
                                          "1"), env, log)
            rows["start_empty"].append(first)
            print(f"pair {i + 1}: game {cpu:.2f} ms/frame {fps:.1f} fps, baseline {bcpu:.2f} "
                  f"ms/frame {bfps:.1f} fps; longest frame {longest:.1f} ms (present {at})",
                  flush=True)

        med = {k: statistics.median(v) for k, v in rows.items()}
        print(f"window {size[0]} x {size[1]} on {env['DISPLAY']}, {args.runs} pairs, medians:")
        print(f"  heavy farm:  game {med['game_cpu']:.2f} ms CPU a frame at {med['game_fps']:.1f} "
              f"fps; plain SDL {med['base_cpu']:.2f} ms at {med['base_fps']:.1f} fps; "
              f"ratio {med['ratio']:.2f} (goal <= 1.5)")
        print(f"  start to first frame: warm {med['start_warm']:.0f} ms, empty cache "
              f"{med['start_empty']:.0f} ms; SDL window alone {med['start_alone']:.0f} ms; "
              f"ratios {med['start_warm'] / med['start_alone']:.2f}, "
              f"{med['start_empty'] / med['start_alone']:.2f} (goal <= 1.3)")
        print(f"  peak memory: window {med['game_peak']:.1f} MiB against SDL window alone "
              f"{med['window_alone_peak']:.1f} MiB (goal <= +40 MB; headless and apart from "
              f"the key's derivation: make bench-memory)")
        print(f"  longest frame from the first present through the farm's entry: "
              f"{med['longest']:.1f} ms (goal <= 33 ms); on the farm after it "
              f"{med['longest_steady']:.1f} ms")


if __name__ == "__main__":
    main()
