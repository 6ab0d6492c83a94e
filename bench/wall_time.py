#!/usr/bin/env python3
"""A change's wall time, this checkout's tool beside an earlier release's.

Builds the release preset of this checkout and of an earlier commit (1.3.0's
by default), then times each tool, in turns, through a pseudo-terminal
answered Y as soon as the question is on it and the tool waits for a key
(a key typed before that is thrown away, as a player's would be): a first change of a fresh demo
database, which keeps the original, and a later change beside that kept
file. It prints the median of each. It bounds nothing: wall time follows the
machine's load and its disk, so the two tools are measured in one run, on one
machine, on one file system.

Usage: bench/wall_time.py [COMMIT [RUNS]]   (7e248e5 and 30 when not given)
"""
import os
import pty
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import termios
import time

QUESTION_END = "(Y/N) ".encode()


def build(source):
    subprocess.run(["cmake", "--workflow", "--preset", "release"], cwd=source, check=True,
                   stdout=subprocess.DEVNULL)
    return os.path.join(source, "build", "release")


def waits_for_a_key(terminal):
    """The tool has put its terminal in key mode, after throwing away type-ahead."""
    try:
        return termios.tcgetattr(terminal)[3] & termios.ICANON == 0
    except termios.error:
        return False


def timed_run(tool, folder, percent):
    """Seconds from the start of the tool to its end, answered Y."""
    start = time.perf_counter()
    pid, terminal = pty.fork()
    if pid == 0:
        os.chdir(folder)
        os.execve(tool, [tool, percent], dict(os.environ, LC_ALL="C.UTF-8"))
    seen = b""
    answered = False
    while True:
        asked = QUESTION_END in seen and not answered
        if asked and waits_for_a_key(terminal):
            os.write(terminal, b"y")
            answered = True
            asked = False
        ready, _, _ = select.select([terminal], [], [], 0.001 if asked else 60)
        if not ready:
            if asked:
                continue
            raise SystemExit(f"{tool} said nothing for 60 s after:\n{seen.decode(errors='replace')}")
        try:
            chunk = os.read(terminal, 4096)
        except OSError:  # the tool has ended and the terminal is gone
            break
        if not chunk:
            break
        seen += chunk
    _, status = os.waitpid(pid, 0)
    elapsed = time.perf_counter() - start
    os.close(terminal)
    if not answered or os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f"{tool} did not make the change:\n{seen.decode(errors='replace')}")
    return elapsed


def main():
    commit = sys.argv[1] if len(sys.argv) > 1 else "7e248e5"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    checkout = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    if subprocess.run(["git", "-C", checkout, "cat-file", "-e", commit + "^{commit}"],
                      stderr=subprocess.DEVNULL).returncode != 0:
        print(f"wall time: commit {commit} is not in this clone, so nothing is compared")
        return
    scratch = tempfile.mkdtemp(prefix="kelvaro-wall-time-")
    try:
        earlier = os.path.join(scratch, "earlier")
        os.mkdir(earlier)
        archive = subprocess.run(["git", "-C", checkout, "archive", commit], check=True,
                                 stdout=subprocess.PIPE).stdout
        subprocess.run(["tar", "-x", "-C", earlier], input=archive, check=True)
        tools = {"this checkout": build(checkout), commit: build(earlier)}
        demo = os.path.join(tools["this checkout"], "make_demo_database")
        times = {name: {"first change": [], "later change": []} for name in tools}
        for _ in range(runs):
            for name, built in tools.items():
                folder = tempfile.mkdtemp(dir=scratch)
                subprocess.run([demo], cwd=folder, check=True, stdout=subprocess.DEVNULL)
                tool = os.path.join(built, "kelvaro")
                times[name]["first change"].append(timed_run(tool, folder, "50"))
                times[name]["later change"].append(timed_run(tool, folder, "80"))
                shutil.rmtree(folder)
        print(f"wall time, median of {runs} runs in turns, on {scratch}'s file system:")
        for run in ("first change", "later change"):
            line = "  ".join(f"{name} {statistics.median(times[name][run]) * 1000:.1f} ms"
                             for name in tools)
            print(f"  {run}: {line}")
    finally:
        shutil.rmtree(scratch)


if __name__ == "__main__":
    main()
