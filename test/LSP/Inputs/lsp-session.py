"""A scripted session with svt-lsp-server over its stdin and stdout, as an
editor holds one: a design is opened with an error, then changed to a correct
one; hover, go-to-definition and the outline are asked for. Each answer is
printed as one line for FileCheck.

  python3 lsp-session.py path/to/svt-lsp-server
"""

import json
import signal
import subprocess
import sys

# A child module with an adder, and a top that instantiates it; the first
# version calls a module that does not exist.
CHILD = """hw.module @Child(in %a : i8, in %b : i8, out sum : i8) {
  %sum = comb.add %a, %b : i8
  hw.output %sum : i8
}
"""
BROKEN = (
    CHILD
    + """hw.module @Top(in %x : i8, out y : i8) {
  %y = hw.instance "u" @Missing(a: %x : i8, b: %x : i8) -> (sum: i8)
  hw.output %y : i8
}
"""
)
FIXED = (
    CHILD
    + """hw.module @Top(in %x : i8, out y : i8) {
  %y = hw.instance "u" @Child(a: %x : i8, b: %x : i8) -> (sum: i8)
  hw.output %y : i8
}
"""
)
URI = "file:///work/design.mlir"


class Server:
    def __init__(self, command):
        self.proc = subprocess.Popen(
            command, stdin=subprocess.PIPE, stdout=subprocess.PIPE
        )
        self.next_id = 1

    def send(self, message):
        body = json.dumps(dict(message, jsonrpc="2.0")).encode()
        self.proc.stdin.write(b"Content-Length: %d\r\n\r\n" % len(body) + body)
        self.proc.stdin.flush()

    def receive(self):
        length = None
        while True:
            line = self.proc.stdout.readline()
            if not line:
                sys.exit("lsp-session: the server closed its output")
            line = line.strip()
            if not line:
                break
            name, _, value = line.decode().partition(":")
            if name.lower() == "content-length":
                length = int(value)
        return json.loads(self.proc.stdout.read(length))

    def request(self, method, params):
        """Sends a request and returns its result; notifications that come
        before the answer are kept."""
        ident = self.next_id
        self.next_id += 1
        self.send({"id": ident, "method": method, "params": params})
        while True:
            message = self.receive()
            if message.get("id") == ident:
                if "error" in message:
                    sys.exit(f"lsp-session: {method}: {message['error']}")
                return message.get("result")

    def notify(self, method, params):
        self.send({"method": method, "params": params})

    def diagnostics(self):
        """The diagnostics of the next publishDiagnostics notification."""
        while True:
            message = self.receive()
            if message.get("method") == "textDocument/publishDiagnostics":
                return message["params"]["diagnostics"]


def position(text, needle, offset=0):
    """The LSP position of `needle` (plus `offset` characters) in `text`."""
    index = text.index(needle) + offset
    line = text.count("\n", 0, index)
    return {"line": line, "character": index - text.rfind("\n", 0, index) - 1}


def main():
    # A server that stops answering ends the session instead of hanging it.
    signal.alarm(60)
    server = Server(sys.argv[1:])
    # The client capabilities VS Code sends for the outline.
    client = {
        "textDocument": {"documentSymbol": {"hierarchicalDocumentSymbolSupport": True}}
    }
    result = server.request(
        "initialize", {"processId": None, "rootUri": None, "capabilities": client}
    )
    caps = result["capabilities"]
    print(
        "capabilities:",
        " ".join(
            sorted(
                k
                for k in (
                    "hoverProvider",
                    "definitionProvider",
                    "documentSymbolProvider",
                    "referencesProvider",
                )
                if caps.get(k)
            )
        ),
    )
    server.notify("initialized", {})

    server.notify(
        "textDocument/didOpen",
        {
            "textDocument": {
                "uri": URI,
                "languageId": "mlir",
                "version": 1,
                "text": BROKEN,
            }
        },
    )
    for diag in server.diagnostics():
        print(
            f"diagnostic: line {diag['range']['start']['line'] + 1}: "
            f"{diag['message']}"
        )

    # Typing the fix: the diagnostics are published again, now none.
    server.notify(
        "textDocument/didChange",
        {
            "textDocument": {"uri": URI, "version": 2},
            "contentChanges": [{"text": FIXED}],
        },
    )
    print("diagnostics after the fix:", len(server.diagnostics()))

    doc = {"uri": URI}
    # Hover on the use of %sum in the child's hw.output.
    hover = server.request(
        "textDocument/hover",
        {"textDocument": doc, "position": position(FIXED, "hw.output %sum", 11)},
    )
    contents = hover["contents"]
    text = contents["value"] if isinstance(contents, dict) else str(contents)
    print("hover:", " | ".join(l for l in text.splitlines() if l.strip()))

    # Go to the definition of @Child from the instance.
    where = server.request(
        "textDocument/definition",
        {"textDocument": doc, "position": position(FIXED, "@Child(a", 2)},
    )
    for loc in where if isinstance(where, list) else [where]:
        print(f"definition: line {loc['range']['start']['line'] + 1}")

    # Go to the definition of a value from its use.
    where = server.request(
        "textDocument/definition",
        {"textDocument": doc, "position": position(FIXED, "hw.output %y", 11)},
    )
    for loc in where if isinstance(where, list) else [where]:
        print(f"value definition: line {loc['range']['start']['line'] + 1}")

    def outline(symbols, depth=0):
        for symbol in symbols:
            print("outline:", "  " * depth + symbol["name"])
            outline(symbol.get("children", []), depth + 1)

    outline(server.request("textDocument/documentSymbol", {"textDocument": doc}))

    server.request("shutdown", None)
    server.notify("exit", None)
    print("exit status:", server.proc.wait(timeout=30))


if __name__ == "__main__":
    main()
