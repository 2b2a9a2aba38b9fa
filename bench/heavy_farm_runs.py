"""What the window and memory benchmarks share: a display (a Xvfb of its own where DISPLAY is not
set), a work folder with the heavy farm's data folder, the script from the splash into the farm,
fresh copies of the farm and the game's command line on it. Used as a context manager, which
removes the work folder and stops its Xvfb."""
import os
import shutil
import subprocess
import tempfile
import time

FARM_CLOCK = int(time.mktime((2026, 1, 15, 21, 0, 0, 0, 0, -1)))  # nine in the evening
SCREEN = "720x1440x24"
ENTER = "wait 3.5\ntap-node StartButton\nwait 1\ntap-node EnterButton\nwait 4\n"


def start_xvfb():
    read, write = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", SCREEN, "-nolisten", "tcp"],
        pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        number = f.readline().strip()
    return xvfb, ":" + number


class HeavyFarmRuns:
    def __init__(self, build, name, frames, window=True, **env):
        self.build = os.path.abspath(build)
        self.game = os.path.join(self.build, "src", "skyacre")
        self.baseline = os.path.join(self.build, "bench", "window_baseline")
        self.env = dict(os.environ, **env)
        self.xvfb = None
        if window and not self.env.get("DISPLAY"):
            self.xvfb, self.env["DISPLAY"] = start_xvfb()
        self.work = tempfile.mkdtemp(prefix=f"skyacre-{name}-bench-")
        self.farm = self.path("farm")
        subprocess.run([os.path.join(self.build, "bench", "make_heavy_farm"), self.farm,
                        str(FARM_CLOCK)], check=True, stdout=subprocess.DEVNULL)
        # Into the farm, then the measured frames there.
        self.enter = self.script("enter", f"{ENTER}frames {frames}\n")

    def __enter__(self):
        return self

    def __exit__(self, *_):
        shutil.rmtree(self.work, ignore_errors=True)
        if self.xvfb is not None:
            self.xvfb.terminate()
            self.xvfb.wait()

    def path(self, name):
        return os.path.join(self.work, name)

    def script(self, name, text):
        path = self.path(name + ".script")
        with open(path, "w") as f:
            f.write(text)
        return path

    def fresh(self, name):
        """A copy of the heavy farm's data folder as make_heavy_farm left it."""
        path = self.path(name)
        shutil.rmtree(path, ignore_errors=True)
        shutil.copytree(self.farm, path)
        return path

    def empty(self, name):
        path = self.path(name)
        shutil.rmtree(path, ignore_errors=True)
        return path

    def game_cmd(self, data, cache, *more):
        return [self.game, "--data-dir", data, "--cache-dir", cache, "--seed", "3",
                "--fake-clock", str(FARM_CLOCK), "--weather", "thunderstorm", *more]
