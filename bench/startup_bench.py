#!/usr/bin/env python3
"""Start-up time and peak memory of the program against two bare Qt windows.

Runs build/app/valdrek, build/bench/bare_window (an empty window) and
build/bench/bare_label (the same window showing one label) in turn on a private
Xvfb. Time runs from just before the process is spawned to the first frame on
screen: the benchmark watches the X server itself (over its socket, no client
library) for the window to be mapped, then reads one pixel of the window's
background until it holds the painted form colour instead of the black screen
beneath. Peak RSS is the process's maximum resident set (rusage) once it is
stopped 300 ms after its first frame; its CPU time (user and system, from the
same rusage) is printed too, as the figure least disturbed by other load, and
so is the number of threads the process runs at its first frame (painting that
Qt hands to worker threads shows there).

usage: startup_bench.py [BUILD_DIR] [RUNS]   (defaults: build, 20 runs of each)
"""

import os
import socket
import statistics
import struct
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts"))
from xvfb import XServer  # noqa: E402

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 0x00080000
CW_EVENT_MASK = 0x00000800
PROBE = (611, 300)  # bare form in every window: right of every frame of the program


class XConnection:
    """The few X11 requests this needs, spoken directly over the socket."""

    def __init__(self, display):
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.connect(f"/tmp/.X11-unix/X{display}")
        self.socket.sendall(struct.pack("<BxHHHHxx", ord("l"), 11, 0, 0, 0))
        status, _, _, _, extra = struct.unpack("<BBHHH", self.read(8))
        setup = self.read(extra * 4)
        if status != 1:
            raise RuntimeError("X server refused the connection")
        vendor_length, = struct.unpack_from("<H", setup, 16)
        formats, = struct.unpack_from("<B", setup, 21)
        screen = 32 + (vendor_length + 3) // 4 * 4 + 8 * formats
        self.root, = struct.unpack_from("<I", setup, screen)
        self.events = []

    def read(self, size):
        data = b""
        while len(data) < size:
            chunk = self.socket.recv(size - len(data))
            if not chunk:
                raise RuntimeError("X server closed the connection")
            data += chunk
        return data

    def watch_new_windows(self):
        self.socket.sendall(struct.pack("<BxHIII", 2, 4, self.root, CW_EVENT_MASK, SUBSTRUCTURE_NOTIFY_MASK))

    def next_message(self):
        message = self.read(32)
        if message[0] == 1:  # a reply, maybe longer than 32 bytes
            extra, = struct.unpack_from("<I", message, 4)
            message += self.read(extra * 4)
        return message

    def wait_for_map(self):
        while True:
            message = self.next_message()
            if message[0] & 0x7F == MAP_NOTIFY and not message[12]:
                return struct.unpack_from("<I", message, 8)[0]

    def pixel(self, window, x, y):
        """One pixel of the window as the screen shows it, or None while it cannot be read."""
        self.socket.sendall(struct.pack("<BBHIhhHHI", 73, 2, 5, window, x, y, 1, 1, 0xFFFFFFFF))
        while True:
            message = self.next_message()
            if message[0] == 1:
                return struct.unpack_from("<I", message, 32)[0] & 0xFFFFFF
            if message[0] == 0:
                return None


def one_start(program, display, env):
    """Seconds to the first frame, peak RSS in KiB, CPU seconds and threads at the first frame of one start."""
    x = XConnection(display)
    x.watch_new_windows()
    start = time.monotonic()
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window = x.wait_for_map()
    while x.pixel(window, *PROBE) in (None, 0):
        time.sleep(0.0005)
    shown = time.monotonic() - start
    threads = len(os.listdir(f"/proc/{process.pid}/task"))
    time.sleep(0.3)
    process.terminate()
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)  # reaped here, for rusage
    x.socket.close()
    return shown, usage.ru_maxrss, usage.ru_utime + usage.ru_stime, threads


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    programs = {"valdrek": os.path.join(build, "app", "valdrek"),
                "bare window": os.path.join(build, "bench", "bare_window"),
                "bare label": os.path.join(build, "bench", "bare_label")}
    results = {name: ([], [], [], []) for name in programs}
    with XServer("-br") as server:
        for name, program in programs.items():  # one unmeasured start each fills the file cache
            one_start(program, server.display, server.env)
        for _ in range(runs):
            for name, program in programs.items():
                for column, value in zip(results[name], one_start(program, server.display, server.env)):
                    column.append(value)

    medians = {}
    for name, (times, rss, cpu, threads) in results.items():
        medians[name] = (statistics.median(times), statistics.median(rss), statistics.median(cpu))
        print(f"{name:12} first frame: median {medians[name][0] * 1000:6.1f} ms "
              f"(min {min(times) * 1000:6.1f}, max {max(times) * 1000:6.1f})   "
              f"peak RSS: median {medians[name][1] / 1024:6.1f} MiB   "
              f"CPU: median {medians[name][2] * 1000:6.1f} ms   "
              f"threads: {min(threads)}-{max(threads)}")
    print(f"ratios of medians over {runs} alternating runs:")
    for yardstick, aims in (("bare window", ""), ("bare label", " (aims <= 1.15x, <= 1.10x)")):
        time_ratio = medians["valdrek"][0] / medians[yardstick][0]
        rss_ratio = medians["valdrek"][1] / medians[yardstick][1]
        cpu_ratio = medians["valdrek"][2] / medians[yardstick][2]
        print(f"  against the {yardstick + ':':12} time {time_ratio:.2f}x, peak RSS {rss_ratio:.2f}x{aims}; "
              f"CPU {cpu_ratio:.2f}x")


if __name__ == "__main__":
    main()
