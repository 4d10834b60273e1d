#!/usr/bin/env python3
"""Makes the page that works opened straight from disk: index.html with its style, its script,
the module (which the single-file loader carries inside) and the icon all in the one file, and
no manifest, which a page from disk cannot use.
Usage: one-file.py INDEX.html SINGLE-LOADER.js ICON.png OUTPUT.html"""
import base64
import pathlib
import sys

index, loader, icon, output = map(pathlib.Path, sys.argv[1:])
site = index.parent
page = index.read_text(encoding="utf-8")

def replace(old, new):
    global page
    if old not in page:
        sys.exit(f"one-file.py: {old!r} is not in {index}")
    page = page.replace(old, new)

# A closing script tag inside a script would end it early.
def script(text):
    return "<script>" + text.replace("</script", "<\\/script") + "</script>"

icon_url = "data:image/png;base64," + base64.b64encode(icon.read_bytes()).decode("ascii")
replace('<link rel="icon" href="favicon.ico" sizes="any">\n', "")
replace('<link rel="icon" href="icon-32.png" type="image/png">', f'<link rel="icon" href="{icon_url}" type="image/png">')
replace('<link rel="manifest" href="manifest.webmanifest">\n', "")
replace('<link rel="stylesheet" href="page.css">', "<style>" + (site / "page.css").read_text(encoding="utf-8") + "</style>")
replace('<script src="page.js"></script>', script((site / "page.js").read_text(encoding="utf-8")))
replace('<script src="zur-morvalo.js"></script>', script(loader.read_text(encoding="utf-8")))
output.write_text(page, encoding="utf-8")
