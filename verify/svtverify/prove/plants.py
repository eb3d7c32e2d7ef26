"""Deliberate faults planted into Verilog text (scripts/formal plant), so
that tests show a proof fails where a pass would be wrong."""

import re


def plant_swap_casez(text):
    """Swaps the statements of the first two neighbouring items of a casez
    whose statements differ. An item is its pattern line ("pattern:",
    maybe followed by the statement) and the lines indented below it."""
    lines = text.splitlines(keepends=True)
    for i, line in enumerate(lines):
        if not re.match(r"^\s*casez\b", line):
            continue
        following = [l for l in lines[i + 1 :] if l.strip()]
        if not following:
            break
        indent = len(following[0]) - len(following[0].lstrip())
        chunks, _ = statements(lines, i + 1, indent)
        items = []
        for first, end in chunks:
            chunk = "".join(lines[first:end])
            colon = chunk.find(":")
            head = chunk[: colon + 1]
            if colon < 0 or head.strip().startswith(("default", "endcase")):
                continue
            items.append((first, end, head, chunk[colon + 1 :]))
        for (a1, b1, head1, body1), (a2, b2, head2, body2) in zip(items, items[1:]):
            if body1.strip() == body2.strip():
                continue
            swapped = (
                lines[:a1]
                + [head1 + body2]
                + lines[b1:a2]
                + [head2 + body1]
                + lines[b2:]
            )
            return "".join(swapped)
    return None


def statements(lines, start, indent):
    """Splits lines[start:] into the statements at one indentation, up to
    the line that closes the enclosing block: a list of (first, end) line
    ranges, and the index of the closing line."""
    chunks = []
    i = start
    while i < len(lines):
        line = lines[i]
        if not line.strip():
            i += 1
            continue
        depth = len(line) - len(line.lstrip())
        if depth < indent:
            break
        if depth == indent:
            chunks.append([i, i + 1])
        elif chunks:
            chunks[-1][1] = i + 1
        i += 1
    return chunks, i


def plant_reverse_merge(text):
    """In the first begin-end block whose statements write one target from
    two places, swaps the first two statements that write it, reversing
    which write wins, as merging two blocks in the wrong order would."""
    lines = text.splitlines(keepends=True)
    written = re.compile(r"([A-Za-z_]\w*)(?:\[[^\]]*\]|\.\w+)*\s*<?=[^=]")
    for i, line in enumerate(lines):
        if not re.search(r"\bbegin\s*$", line):
            continue
        if i + 1 >= len(lines):
            break
        indent = len(lines[i + 1]) - len(lines[i + 1].lstrip())
        chunks, _ = statements(lines, i + 1, indent)
        targets = [
            set(m.group(1) for m in written.finditer("".join(lines[a:b])))
            for a, b in chunks
        ]
        for x in range(len(chunks)):
            for y in range(x + 1, len(chunks)):
                if not targets[x] & targets[y]:
                    continue
                (a1, b1), (a2, b2) = chunks[x], chunks[y]
                if "".join(lines[a1:b1]) == "".join(lines[a2:b2]):
                    continue
                swapped = (
                    lines[:a1] + lines[a2:b2] + lines[b1:a2] + lines[a1:b1] + lines[b2:]
                )
                return "".join(swapped)
    return None


def plant_drop_field(text):
    """Deletes the first non-blocking assignment to a part of a value (a
    field or an element: the target has a '.' or an index)."""
    lines = text.splitlines(keepends=True)
    part = re.compile(r"^\s*[A-Za-z_]\w*(\.\w+|\[[^\]]+\])+\s*<=.*;\s*$")
    for i, line in enumerate(lines):
        if part.match(line):
            return "".join(lines[:i] + lines[i + 1 :])
    return None


PLANTS = {
    "swap-casez": plant_swap_casez,
    "reverse-merge": plant_reverse_merge,
    "drop-field": plant_drop_field,
}
