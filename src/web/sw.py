#!/usr/bin/env python3
"""Writes the page's service worker: sw.js with the name of its cache and the files it keeps, each
with the digest that the browser checks it by. The cache's name is a digest of all the files'
names and contents, so that any change to the site names a new cache.
Usage: sw.py TEMPLATE.js OUTPUT.js FILE...   (the files in the one folder where the worker is served)"""
import base64
import hashlib
import json
import pathlib
import sys

template, output, *files = map(pathlib.Path, sys.argv[1:])
if len({file.parent.resolve() for file in files}) != 1:
    sys.exit("sw.py: the files are not in one folder")
build = hashlib.sha256()
kept = []
for file in sorted(files, key=lambda f: f.name):
    data = file.read_bytes()
    build.update(file.name.encode("utf-8") + b"\0" + hashlib.sha256(data).digest())
    kept.append([file.name, "sha256-" + base64.b64encode(hashlib.sha256(data).digest()).decode("ascii")])

worker = template.read_text(encoding="utf-8")
for placeholder, value in (('"@BUILD@"', json.dumps(build.hexdigest()[:16])), ('["@FILES@"]', json.dumps(kept))):
    if placeholder not in worker:
        sys.exit(f"sw.py: {placeholder} is not in {template}")
    worker = worker.replace(placeholder, value)
output.write_text(worker, encoding="utf-8")
