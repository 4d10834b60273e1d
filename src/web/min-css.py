#!/usr/bin/env python3
"""Writes the page's style sheet as the browser gets it: without its comments, indentation and
blank lines, which the source keeps. The style sheet holds no "/*" inside a string.
Usage: min-css.py SOURCE.css OUTPUT.css"""
import pathlib
import re
import sys

source, output = map(pathlib.Path, sys.argv[1:])
text = re.sub(r"/\*.*?\*/", "", source.read_text(encoding="utf-8"), flags=re.S)
output.write_text("\n".join(line.strip() for line in text.splitlines() if line.strip()) + "\n", encoding="utf-8")
