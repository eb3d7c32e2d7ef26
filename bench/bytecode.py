"""The bytecode row of the benchmark: parsing the 10N design from MLIR
bytecode (written by svt-opt --emit-bytecode) against parsing its text, and
the size of the bytecode against the text.

Both inputs go through svt-opt without a pass; the figure is the "Parser"
row of -mlir-timing, the median of the benchmark's runs. The text is the
design as svt-opt prints it, so that both files hold the same IR.
"""

import os

# MLIR's own figures put reading bytecode several times faster than text.
SPEEDUP = 2.0


def bytecode(bench, designs, emit, workdir):
    """Emits the bytecode table (see the module's description)."""
    path = designs["10N"][0]
    text = os.path.join(workdir, "bytecode-10N.mlir")
    binary = os.path.join(workdir, "bytecode-10N.mlirbc")
    bench.measure(path, runs=1, output=text)
    bench.measure(path, runs=1, output=binary, extra=["--emit-bytecode"])
    from_text = bench.measure(text)
    from_bytecode = bench.measure(binary)
    text_size = os.path.getsize(text)
    binary_size = os.path.getsize(binary)
    speedup = (
        from_text.parse / from_bytecode.parse
        if from_bytecode.parse > 0
        else float("nan")
    )
    emit("## Bytecode")
    emit("")
    emit(
        "Parsing the 10N design from MLIR bytecode (`svt-opt "
        "--emit-bytecode`) and from its text; svt-opt without a pass, the "
        "-mlir-timing parse row."
    )
    emit("")
    emit("| input | size (MiB) | parse | parse+print wall | peak RSS (MiB) |")
    emit("|---|---|---|---|---|")
    for label, sample, size in (
        ("text", from_text, text_size),
        ("bytecode", from_bytecode, binary_size),
    ):
        emit(
            f"| {label} | {size / 2**20:.1f} | {sample.parse:.3f} "
            f"| {sample.wall:.3f} | {sample.rss / 1024:.0f} |"
        )
    emit("")
    emit(
        f"Bytecode parses {speedup:.2f}x as fast as the text (target "
        f"{SPEEDUP:g}x: {'yes' if speedup >= SPEEDUP else '**no**'}) and is "
        f"{binary_size / text_size:.2f} of its size."
    )
    emit("")
