"""Runs the real program in a real window, on an X server of its own. The argument is the build directory."""
import json
import os
import plistlib
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(sys.argv.pop(1))
SOURCE = Path(__file__).resolve().parents[2]
PATIENCE = 120
QUIT_BUTTON = 10
WELCOME_BACK = 19  # the tag of the offline-reward notice
SAVE_TO_CLOUD = 42  # the request that follows the penalty for a clock set back


def until(condition):
    deadline = time.monotonic() + PATIENCE
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError
        time.sleep(0.1)
    return result


class ProgramTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1024x768x24"],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        cls.enterClassContext(server)
        cls.addClassCleanup(server.terminate)
        os.environ.update(DISPLAY=":" + server.stdout.readline().strip(), SDL_VIDEODRIVER="x11",
                          SDL_AUDIODRIVER="dummy", LC_ALL="C")

    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        os.environ["XDG_DATA_HOME"] = str(self.home)
        self.saves = self.home / "gravensole"
        self.progress = self.saves / "savedGameData.txt"

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *map(str, arguments)], capture_output=True, text=True).stdout.strip()

    def start(self):
        game = self.enterContext(subprocess.Popen([BUILD / "gravensole"]))
        self.addCleanup(game.kill)
        return game, until(lambda: self.xdotool("search", "--onlyvisible", "--name", "^Gravensole$"))

    def drive(self, commands):
        lines = subprocess.run([BUILD / "gravensole-drive", "--data-dir", self.saves, "--time", str(int(time.time()) - 20)],
                               input=commands, capture_output=True, text=True, check=True).stdout.splitlines()
        return json.loads(lines[-1])

    def assert_refused(self, arguments, reason, program=BUILD / "gravensole"):
        result = subprocess.run([program, *arguments], capture_output=True, text=True, timeout=PATIENCE)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, rf"\Agravensole: .*{reason}.*\n\Z")

    def test_escape_and_a_click_in_a_resized_window_quit_the_game(self):
        self.saves.mkdir()
        lessons_done = {f"eSaveKind_Tutorial[{lesson}]": "1" for lesson in range(14)}
        self.progress.write_bytes(plistlib.dumps({"eSavekind_DeepInfo[2]": "1,900,900,", **lessons_done}))
        nodes = self.drive("wait 10\nback\nnodes\n")["nodes"]
        x, y, width, height = next(n["rect"] for n in nodes if n.get("id") == QUIT_BUTTON and n["reachable"])

        game, window = self.start()
        self.assertRegex(self.xdotool("getwindowgeometry", window), "Geometry: 388x691")
        self.xdotool("windowsize", "--sync", window, 360, 320, "windowfocus", "--sync", window)

        def quits():
            self.xdotool("key", "Escape", "sleep", 0.3,
                         "mousemove", "--window", window, int(x + width / 2) // 2, 320 - int(y + height / 2) // 4,
                         "click", 1, "sleep", 0.3)
            return game.poll() is not None

        until(quits)
        self.assertEqual(game.returncode, 0)

    def test_minimising_and_signals_save_and_a_second_copy_is_refused(self):
        for ending in signal.SIGTERM, signal.SIGINT:
            shutil.rmtree(self.saves, ignore_errors=True)
            game, window = self.start()
            options = self.saves / "etcGameData.txt"
            until(lambda: options.exists() and "eSaveKind_ReviewCount" in options.read_text())
            self.assert_refused([], "already running")

            self.progress.unlink(missing_ok=True)
            if ending == signal.SIGINT:
                self.xdotool("windowunmap", window)
                until(self.progress.exists)
            game.send_signal(ending)
            self.assertEqual(game.wait(PATIENCE), 0)
            self.assertIn("eSavekind_ResourceInfo", plistlib.loads(self.progress.read_bytes()))

    def test_a_disk_that_fills_during_play_pays_each_absence_once(self):
        self.saves.mkdir()
        lessons_done = {f"eSaveKind_Tutorial[{lesson}]": "1" for lesson in range(14)}
        self.progress.write_bytes(plistlib.dumps({"eSavekind_DeepInfo[2]": "400,900,900,", "eSaveKind_Car": "1,2,1300,",
                                                  **lessons_done}))
        full = self.home / "disk-full"
        environment = dict(os.environ, LD_PRELOAD=BUILD / "librefused-renames.so", REFUSE_RENAMES_WHILE=full,
                           ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0")
        driver = self.enterContext(subprocess.Popen(
            [BUILD / "gravensole-drive", "--data-dir", self.saves, "--time", str(int(time.time()) - 20)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, env=environment))
        self.addCleanup(driver.kill)

        def ask(*commands):
            for command in commands:
                driver.stdin.write(command + "\n")
                driver.stdin.flush()
                answer = json.loads(driver.stdout.readline())
                self.assertTrue(answer["ok"], command)
            return answer

        ask("wait 120")
        full.touch()
        coin = ask("wait 90", "state")["coin"]
        for trip in range(3):
            state = ask("background", "clock 2", "foreground", "wait 5", "state")
            self.assertNotIn(WELCOME_BACK, state["tags"], f"trip {trip}")
            self.assertEqual(state["coin"], coin)
        self.assertIn(WELCOME_BACK, ask("background", "clock 100", "foreground", "wait 8", "state")["tags"])

        full.unlink()
        driver.stdin.close()
        self.assertEqual(driver.wait(PATIENCE), 0)
        _, car_state, car_left = plistlib.loads(self.progress.read_bytes())["eSaveKind_Car"].split(",")[:3]
        self.assertEqual((car_state, int(car_left) > 0), ("2", True), "the vehicle is still on its way")

    def test_a_start_that_cannot_work_says_why_and_writes_nothing(self):
        self.assert_refused(["--frobnicate"], "unknown option")
        self.assert_refused(["--language", "16"], "unknown language")
        self.assert_refused(["--data-dir"], "needs a value")
        self.assert_refused(["--data-dir", "/proc"], "cannot save")
        self.assert_refused([], "assets are missing", shutil.copy(BUILD / "gravensole", self.home / "alone"))
        self.assertFalse(self.saves.exists())

    def test_play_prints_the_games_help_before_building_anything(self):
        tools = self.home / "bin"
        tools.mkdir()
        for tool in ("bash", "sed", "dirname"):
            (tools / tool).symlink_to(shutil.which(tool))
        played = subprocess.run([SOURCE / "play", "--help"], capture_output=True, text=True, timeout=PATIENCE,
                                env=dict(os.environ, PATH=str(tools)))
        game = subprocess.run([BUILD / "gravensole", "--help"], capture_output=True, text=True, check=True)
        self.assertEqual((played.returncode, played.stdout), (0, game.stdout))

    def test_the_driver_starts_its_clock_at_the_present_time_unless_told_otherwise(self):
        usage = subprocess.run([BUILD / "gravensole-drive", "--help"], capture_output=True, text=True, check=True)
        self.assertIn("or else at the present time", usage.stdout)
        for told, expected in ((None, time.time()), (1750000000, 1750000000)):
            shutil.rmtree(self.saves, ignore_errors=True)
            option = [] if told is None else ["--time", str(told)]
            subprocess.run([BUILD / "gravensole-drive", "--data-dir", self.saves, *option], input="wait 1\n",
                           capture_output=True, text=True, check=True)
            counted = plistlib.loads(self.progress.read_bytes())["eSaveKind_SaveTimeUtc"].split(",")[1]
            self.assertAlmostEqual(int(counted), expected, delta=PATIENCE)
        # A run plays faster than the present moves; the next run on the same saves starts where it left off.
        for commands in ("wait 600\n", "wait 1\ncalls\n"):
            answers = subprocess.run([BUILD / "gravensole-drive", "--data-dir", self.saves], input=commands,
                                     capture_output=True, text=True, check=True).stdout.splitlines()
        requests = [call["args"][0] for call in json.loads(answers[-1])["calls"] if call["method"] == "doJniMessage"]
        self.assertNotIn(SAVE_TO_CLOUD, requests)


unittest.main()
