// Runs the WebAssembly build of Yosys (the npm package @yowasp/yosys) as a
// command: node yowasp-yosys.mjs PREFIX ARGS...
//
// PREFIX is the folder the package was installed under (npm install
// --prefix PREFIX). The package offers only a function that runs Yosys on
// an in-memory file tree; this loads the current folder into that tree
// (its files, and those of its folders), runs Yosys with ARGS in it, writes back each file
// the run made or changed, passes Yosys's output through and exits with its
// status. Paths in ARGS and in scripts must therefore be relative to the
// current folder.

import fs from "node:fs";
import path from "node:path";
import { createRequire } from "node:module";
import { pathToFileURL } from "node:url";

const [prefix, ...args] = process.argv.slice(2);
if (!prefix) {
  process.stderr.write("usage: yowasp-yosys.mjs PREFIX ARGS...\n");
  process.exit(2);
}

let runYosys;
try {
  const require = createRequire(path.join(path.resolve(prefix), "package.json"));
  ({ runYosys } = await import(
    pathToFileURL(require.resolve("@yowasp/yosys")).href
  ));
} catch (error) {
  process.stderr.write(`yowasp-yosys: cannot load @yowasp/yosys: ${error.message}\n`);
  process.exit(127);
}

function load(dir) {
  const tree = {};
  for (const name of fs.readdirSync(dir)) {
    const where = path.join(dir, name);
    const stat = fs.statSync(where);
    if (stat.isFile()) tree[name] = fs.readFileSync(where);
    else if (stat.isDirectory()) tree[name] = load(where);
  }
  return tree;
}
const files = load(".");

// Writes back the files of a tree that the run made or changed.
function writeBack(tree, before, dir) {
  for (const [name, value] of Object.entries(tree ?? {})) {
    const where = path.join(dir, name);
    const old = before?.[name];
    if (value instanceof Uint8Array || typeof value === "string") {
      const bytes = Buffer.from(value);
      if (!(old instanceof Uint8Array) || Buffer.compare(Buffer.from(old), bytes) !== 0)
        fs.writeFileSync(where, bytes);
    } else {
      fs.mkdirSync(where, { recursive: true });
      writeBack(value, old instanceof Uint8Array ? undefined : old, where);
    }
  }
}

const output = (stream) => (bytes) => {
  if (bytes) stream.write(bytes);
};
let status = 0;
let tree;
try {
  tree = await runYosys(args, files, {
    stdout: output(process.stdout),
    stderr: output(process.stderr),
  });
} catch (error) {
  if (typeof error.code !== "number") {
    process.stderr.write(`yowasp-yosys: ${error.stack ?? error}\n`);
    process.exit(125);
  }
  status = error.code;
  tree = error.files;
}
writeBack(tree, files, ".");
process.exitCode = status;
