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
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

FARM_CLOCK = int(time.mktime((2026, 1, 15, 21, 0, 0, 0, 0, -1)))  # nine in the evening
SCREEN = "720x1440x24"
MIB = 1024.0


def start_xvfb():
    read, write = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", SCREEN, "-nolisten", "tcp"],
        pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        number = f.readline().strip()
    return xvfb, ":" + number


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
    build = os.path.abspath(args.build)
    game = os.path.join(build, "src", "skyacre")
    baseline = os.path.join(build, "bench", "window_baseline")
    preload = " ".join(os.path.join(build, "bench", lib)
                       for lib in ("libpeak_log.so", "libpresent_log.so"))

    xvfb = None
    env = dict(os.environ, LD_PRELOAD=preload)
    if not args.no_window and not env.get("DISPLAY"):
        xvfb, env["DISPLAY"] = start_xvfb()
    work = tempfile.mkdtemp(prefix="skyacre-memory-bench-")
    try:
        farm = os.path.join(work, "farm")
        subprocess.run([os.path.join(build, "bench", "make_heavy_farm"), farm, str(FARM_CLOCK)],
                       check=True, stdout=subprocess.DEVNULL)
        script = os.path.join(work, "enter.script")
        with open(script, "w") as f:
            f.write(f"wait 3.5\ntap-node StartButton\nwait 1\ntap-node EnterButton\n"
                    f"wait 4\nframes {args.frames}\n")
        twice = os.path.join(work, "twice.script")
        with open(twice, "w") as f:
            f.write("wait 3.5\ntap-node StartButton\nwait 1\ntap-node EnterButton\nwait 4\n"
                    "tap-node FloatingButton\nwait 0.5\ntap-node SettingButton\nwait 0.5\n"
                    "tap-node FarmListButton\nwait 2\ntap-node EnterButton\nwait 4\n"
                    f"expect-node TileMapLevel\nframes {args.frames}\n")
        cache = os.path.join(work, "cache")

        def game_cmd(data, *more):
            return [game, "--data-dir", data, "--cache-dir", cache, "--seed", "3",
                    "--fake-clock", str(FARM_CLOCK), "--weather", "thunderstorm", *more]

        def fresh(name):
            path = os.path.join(work, name)
            shutil.rmtree(path, ignore_errors=True)
            shutil.copytree(farm, path)
            return path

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
            empty = os.path.join(work, "no-save")
            shutil.rmtree(empty, ignore_errors=True)
            no_save.append(figures(run(game_cmd(empty, "--headless", "--frames", "300"), env, work)))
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
    finally:
        shutil.rmtree(work, ignore_errors=True)
        if xvfb is not None:
            xvfb.terminate()
            xvfb.wait()


if __name__ == "__main__":
    main()
