// Writes a script of the page as the browser gets it: compressed, with short local names and
// without comments, by terser (Debian's node-terser); the source stays as it is written. Global
// names and properties keep theirs, so that the page, the module's loader and the worker still
// find one another.
// Usage: node minify.js SOURCE.js OUTPUT.js   (the two may be one file)
"use strict";
const fs = require("fs");
const { minify } = require("terser");

const [source, output] = process.argv.slice(2);
minify(fs.readFileSync(source, "utf8"), { ecma: 2020, compress: true, mangle: true }).then(
  (result) => fs.writeFileSync(output, result.code),
  (failure) => {
    process.stderr.write(`minify.js: ${source}: ${failure.message || failure}\n`);
    process.exit(1);
  });
