// Runs inside the Node.js build's script. That build is the same game as a command-line program.
// It reads the wasm file from the disk: Node's own fetch() takes no file paths, so it is hidden.
var fetch = undefined;
// It sees the shell's environment (YOKUS_ASSET_DIR, YOKUS_DATA_DIR …) as the native build does.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () { Object.assign(ENV, process.env); });
// SDL asks the browser's navigator for the preferred languages: none here, as on a bare shell.
if (typeof navigator === 'undefined') globalThis.navigator = { languages: [] };
