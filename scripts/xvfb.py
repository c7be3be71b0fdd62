"""An Xvfb server of its own, on the first free display, for whole-program checks."""
import os
import subprocess


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class XServer:
    """Xvfb on the first free display, chosen by the server itself; `env` runs Qt programs on it."""

    def __init__(self, *options):
        self.options = list(options)

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-noreset", "-nolisten", "tcp",
             *self.options],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            self.display = pipe.readline().strip()
        if not self.display:
            stop(self.process)
            raise RuntimeError("Xvfb did not start")
        self.env = dict(os.environ, DISPLAY=":" + self.display, QT_QPA_PLATFORM="xcb", LC_ALL="C")
        return self

    def __exit__(self, *_):
        stop(self.process)
