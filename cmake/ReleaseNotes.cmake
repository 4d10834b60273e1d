# The release notes that a package carries must name the version it is packed as: the newest entry
# of resources/changelog (the .deb's changelog, whose date is the metainfo's, the manual's and the
# package's), the newest version of CHANGELOG.md (with the same date) and the metainfo's newest
# release. Every build that packs checks them as it is configured, before anything is built, and
# refuses a version they do not carry, showing the entries to write.

# zur_check_release_notes([METAINFO FILE]): FILE is the configured metainfo, where there is one.
function(zur_check_release_notes)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" METAINFO "")
    set(version ${PROJECT_VERSION})
    set(debian ${PROJECT_SOURCE_DIR}/resources/changelog)
    set(notes ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${debian} ${notes})
    set(faults "")

    file(STRINGS ${debian} lines ENCODING UTF-8)
    set(logged "")
    set(logged_date "")
    foreach(line IN LISTS lines)
        if(NOT logged AND line MATCHES "^zur-morvalo \\(([^)]+)\\)")
            set(logged ${CMAKE_MATCH_1})
        elseif(logged AND line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
            set(day ${CMAKE_MATCH_1})
            set(year ${CMAKE_MATCH_3})
            set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
            list(FIND months ${CMAKE_MATCH_2} month)
            math(EXPR month "${month} + 1")
            string(LENGTH "${day}" digits)
            if(digits EQUAL 1)
                set(day 0${day})
            endif()
            if(month LESS 10)
                set(month 0${month})
            endif()
            set(logged_date ${year}-${month}-${day})
            break()
        endif()
    endforeach()
    string(TIMESTAMP today "%Y-%m-%d" UTC)
    if(NOT logged STREQUAL version)
        string(TIMESTAMP now "%a, %d %b %Y %H:%M:%S +0000" UTC)
        string(APPEND faults "\n- resources/changelog: its newest entry is \"${logged}\". Put at its top (devscripts' "
                             "\"dch -v ${version}\" writes the same):\n\nzur-morvalo (${version}) unstable; urgency=medium\n\n"
                             "  * What the version brings, a line each.\n\n"
                             " -- ZUR Morvalo team <team@zurmorvalo.cz>  ${now}\n")
        set(logged_date ${today})
    endif()

    file(STRINGS ${notes} headings REGEX "^## " ENCODING UTF-8)
    set(newest "")
    foreach(heading IN LISTS headings)
        if(NOT heading STREQUAL "## Unreleased")
            set(newest "${heading}")
            break()
        endif()
    endforeach()
    if(NOT newest STREQUAL "## ${version} – ${logged_date}")
        string(APPEND faults "\n- CHANGELOG.md: its newest version is \"${newest}\". Make its section \"## Unreleased\" into "
                             "\"## ${version} – ${logged_date}\", the date of the newest entry of resources/changelog.\n")
    endif()

    # Made from the version and the changelog's date, it is wrong only where they are right.
    if(arg_METAINFO AND logged STREQUAL version)
        file(STRINGS ${arg_METAINFO} releases REGEX "<release ")
        list(GET releases 0 release)
        if(NOT release MATCHES "version=\"${version}\" date=\"${logged_date}\"")
            string(APPEND faults "\n- ${arg_METAINFO}: its newest release is \"${release}\", not ${version} of "
                                 "${logged_date}.\n")
        endif()
    endif()

    if(faults)
        # As written, without the reflowing of an error's text: the entries are to be copied.
        message(NOTICE "\nThe version is ${version} (project() in CMakeLists.txt), which the release notes do not carry:"
                       "\n${faults}\nA new version needs both entries (CONTRIBUTING.md, \"Versions, packages and icons\").\n")
        message(FATAL_ERROR "Nothing is built or packed while the release notes do not carry ${version} (above).")
    endif()
endfunction()
