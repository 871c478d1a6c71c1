// SPDX-License-Identifier: MIT
// Runs a program of the browser build under node, as CTest and the configure checks run a
// program (the CMAKE_CROSSCOMPILING_EMULATOR of cmake/Emscripten.cmake):
//   node web-node.js <program>.js <arguments>...
// A program linked with Qt is a factory (Qt links its programs MODULARIZE'd) that would
// otherwise load and never run: it is started here with the arguments, and its exit status
// becomes node's. Any other program runs as it loads.
"use strict";
const path = require("path");

// Emscripten's loader takes a global fetch for a browser's and would fetch the .wasm by URL;
// node 20 has one. The same as node's --no-experimental-fetch, without asking for it.
delete globalThis.fetch;

const program = path.resolve(process.argv[2]);
const args = process.argv.slice(3);
process.argv.splice(2, 1);  // what the program reads as its own arguments
const loaded = require(program);
if (typeof loaded === "function") {
  loaded({
    arguments: args,
    thisProgram: program,
    quit: (status) => process.exit(status),
    onAbort: () => process.exit(134),
  });
}
