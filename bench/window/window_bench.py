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
  - peak memory of that run in a window (against the SDL window alone) and headless, and of a
    headless first start with no save through the menu;
  - the longest frame of the game's run, from its first present through the farm's entry (and,
    apart, over the measured frames on the farm).
"""
import argparse
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

FARM_CLOCK = int(time.mktime((2026, 1, 15, 21, 0, 0, 0, 0, -1)))  # nine in the evening
SCREEN = "720x1440x24"


def start_xvfb():
    read, write = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", SCREEN, "-nolisten", "tcp"],
        pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        number = f.readline().strip()
    return xvfb, ":" + number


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
    build = os.path.abspath(args.build)
    game = os.path.join(build, "src", "skyacre")
    baseline = os.path.join(build, "bench", "window_baseline")
    preload = os.path.join(build, "bench", "libpresent_log.so")

    xvfb = None
    env = dict(os.environ)
    if not env.get("DISPLAY"):
        xvfb, env["DISPLAY"] = start_xvfb()
    work = tempfile.mkdtemp(prefix="skyacre-window-bench-")
    try:
        log = os.path.join(work, "presents.log")
        env.update(LD_PRELOAD=preload, SKYACRE_PRESENT_LOG=log)
        farm = os.path.join(work, "farm")
        subprocess.run([os.path.join(build, "bench", "make_heavy_farm"), farm, str(FARM_CLOCK)],
                       check=True, stdout=subprocess.DEVNULL)
        script = os.path.join(work, "enter.script")
        with open(script, "w") as f:
            f.write(f"wait 3.5\ntap-node StartButton\nwait 1\ntap-node EnterButton\n"
                    f"wait 4\nframes {args.frames}\n")
        warm_cache = os.path.join(work, "warm-cache")

        def game_cmd(data, cache, *more):
            return [game, "--data-dir", data, "--cache-dir", cache, "--seed", "3",
                    "--fake-clock", str(FARM_CLOCK), "--weather", "thunderstorm", *more]

        def fresh(name):
            path = os.path.join(work, name)
            shutil.rmtree(path, ignore_errors=True)
            shutil.copytree(farm, path)
            return path

        # Fills the warm cache, as a player's earlier run would.
        run(game_cmd(fresh("data"), warm_cache, "--script", script), env, log)

        rows = {k: [] for k in ("game_cpu", "game_fps", "base_cpu", "base_fps", "ratio",
                                "game_peak", "headless_peak", "headless_no_save_peak", "window_alone_peak", "longest", "longest_steady",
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
            empty = os.path.join(work, "empty-cache")
            shutil.rmtree(empty, ignore_errors=True)
            _, _, _, first = run(game_cmd(fresh("data"), empty, "--frames", "1"), env, log)
            rows["start_empty"].append(first)
            headless = game_cmd(fresh("data"), warm_cache, "--headless", "--script", script)
            _, _, hpeak, _ = run(headless, env, log)
            rows["headless_peak"].append(hpeak)
            # A first start, no save yet: splash and menu.
            empty_data = os.path.join(work, "no-save")
            shutil.rmtree(empty_data, ignore_errors=True)
            _, _, epeak, _ = run(game_cmd(empty_data, warm_cache, "--headless", "--frames", "300"),
                                 env, log)
            rows["headless_no_save_peak"].append(epeak)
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
              f"{med['window_alone_peak']:.1f} MiB (goal <= +40 MB); headless "
              f"{med['headless_peak']:.1f} MiB with the heavy farm's save, "
              f"{med['headless_no_save_peak']:.1f} MiB a first start with none (goal < 64 MB)")
        print(f"  longest frame from the first present through the farm's entry: "
              f"{med['longest']:.1f} ms (goal <= 33 ms); on the farm after it "
              f"{med['longest_steady']:.1f} ms")
    finally:
        shutil.rmtree(work, ignore_errors=True)
        if xvfb is not None:
            xvfb.terminate()
            xvfb.wait()


if __name__ == "__main__":
    main()
