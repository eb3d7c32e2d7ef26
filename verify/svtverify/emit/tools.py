"""Running the project's tools: where the built svt-opt, svt-translate and
the simulators are, running one with a time bound, the first error of its
output, and emitting a design as Verilog with svt-translate.
"""

import os
import re
import shutil
import subprocess

# The repository: verify/svtverify/emit/ is three levels below it.
ROOT = os.path.dirname(
    os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
)
DEFAULT_TRANSLATE = os.path.join(ROOT, "build", "bin", "svt-translate")


def find_tool(name, explicit=None):
    if explicit:
        return explicit
    built = os.path.join(ROOT, "build", "bin", name)
    if os.path.exists(built):
        return built
    return shutil.which(name)


class Tools:
    def __init__(self, args):
        self.svt_opt = find_tool("svt-opt", args.svt_opt)
        self.svt_translate = find_tool("svt-translate", args.svt_translate)
        self.yosys = find_tool("yosys", args.yosys)


def run_tool(argv, timeout, cwd=None):
    try:
        proc = subprocess.run(
            argv,
            stdout=subprocess.PIPE,
            stderr=subprocess.PIPE,
            text=True,
            timeout=timeout,
            cwd=cwd,
        )
        return proc.returncode, proc.stdout, proc.stderr
    except subprocess.TimeoutExpired:
        return None, "", "timed out"


def first_error(stderr):
    for line in stderr.splitlines():
        if "error:" in line:
            return line.strip()[:300]
    lines = stderr.strip().splitlines()
    return lines[0][:300] if lines else "no message"


def emit(tools, mlir_path, sv_path, timeout):
    """Emits the design as Verilog; returns None or what went wrong."""
    rc, out, err = run_tool(
        [tools.svt_translate, "--export-verilog", mlir_path], timeout
    )
    if rc != 0:
        return "svt-translate: " + (first_error(err) if rc is not None else "timed out")
    with open(sv_path, "w") as f:
        f.write(out)
    return None


def first_line(text):
    """The first line of `text` that reports an error; Icarus's notes on
    what it does not support and warnings come before it."""
    lines = [l.strip() for l in (text or "").splitlines() if l.strip()]
    for line in lines:
        if "warning:" not in line and "sorry: constant selects" not in line:
            return line[:300]
    return lines[0][:300] if lines else "(no output)"


def set_lowering_options(text, options):
    """The design with its top-level module's "hw.loweringOptions" set to
    options ("" removes it, None keeps the design's own)."""
    if options is None:
        return text
    attribute = 'hw.loweringOptions = "%s"' % options if options else ""
    match = re.search(r"^module\s+attributes\s*\{", text, re.M)
    if match:
        head_end = text.index("}", match.end())
        head = (
            re.sub(
                r'\s*hw\.loweringOptions\s*=\s*"[^"]*"\s*,?',
                "",
                text[match.end() : head_end],
            )
            .strip()
            .rstrip(",")
        )
        head = ", ".join(e for e in (attribute, head) if e)
        if not head:
            close = text.index("{", head_end + 1)
            return text[: match.start()] + "module {" + text[close + 1 :]
        return text[: match.end()] + head + text[head_end:]
    if not attribute:
        return text
    match = re.search(r"^module\s*\{", text, re.M)
    if match:
        return (
            text[: match.start()]
            + "module attributes {%s} {" % attribute
            + text[match.end() :]
        )
    return "module attributes {%s} {\n%s\n}\n" % (attribute, text)
