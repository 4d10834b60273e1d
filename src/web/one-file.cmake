# Makes the page that works opened straight from disk: index.html with its style, its script, the
# module (which the single-file loader carries inside) and the icon all in the one file, and no
# manifest, which a page from disk cannot use.
# Usage: cmake -DINDEX=index.html -DLOADER=SINGLE-LOADER.js -DICON=ICON.png -DOUTPUT=OUTPUT.html -P one-file.cmake
include(${CMAKE_CURRENT_LIST_DIR}/Base64.cmake)
cmake_path(GET INDEX PARENT_PATH site)
file(READ "${INDEX}" page)

# replace(OLD NEW): the names of two variables, so that no text passes through a list.
function(replace old new)
    string(FIND "${page}" "${${old}}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "one-file.cmake: \"${${old}}\" is not in ${INDEX}")
    endif()
    string(REPLACE "${${old}}" "${${new}}" page "${page}")
    set(page "${page}" PARENT_SCOPE)
endfunction()

# A closing script tag inside a script would end it early.
function(script file output)
    file(READ "${file}" text)
    string(REPLACE "</script" "<\\/script" text "${text}")
    set(${output} "<script>${text}</script>" PARENT_SCOPE)
endfunction()

file(READ "${ICON}" icon HEX)
zur_base64_from_hex("${icon}" icon)
file(READ "${site}/page.css" style)
script("${site}/page.js" page_script)
script("${LOADER}" loader_script)

set(favicon "<link rel=\"icon\" href=\"favicon.ico\" sizes=\"any\">\n")
set(png_icon "<link rel=\"icon\" href=\"icon-32.png\" type=\"image/png\">")
set(inline_icon "<link rel=\"icon\" href=\"data:image/png;base64,${icon}\" type=\"image/png\">")
set(manifest "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n")
set(stylesheet "<link rel=\"stylesheet\" href=\"page.css\">")
set(inline_style "<style>${style}</style>")
set(page_tag "<script src=\"page.js\"></script>")
set(loader_tag "<script src=\"zur-morvalo.js\"></script>")
set(nothing "")
replace(favicon nothing)
replace(png_icon inline_icon)
replace(manifest nothing)
replace(stylesheet inline_style)
replace(page_tag page_script)
replace(loader_tag loader_script)
file(WRITE "${OUTPUT}" "${page}")
